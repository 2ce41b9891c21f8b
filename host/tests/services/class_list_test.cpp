#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "held_background.hpp"
#include "inline_background.hpp"
#include "protocol/dispatcher.hpp"
#include "services/class_list_commands.hpp"
#include "test_files.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// The args text is pasted in unquoted, so callers must pass valid JSON.
std::string listRequest(const std::string& command, const std::string& args) {
    return R"({"module":"ClassList","command":")" + command + R"(","args":)" + args + "}";
}

std::string keepListRequest(const std::string& list) {
    return listRequest("keep", R"({"list":)" + list + "}");
}

// Written compactly in the order students, source, sheet, so it can be compared directly with the
// bytes of the kept file.
const std::string kList =
    R"({"students":[["12","张三"],["14","李四"],["21",""]],"source":"三年二班.xlsx","sheet":"二班"})";

class ClassListTest : public testing::Test {
  protected:
    ClassListTest() { bindClassListCommands(dispatcher_, store_, background_); }
    ~ClassListTest() override { fs::remove_all(root_); }

    Reply send(const std::string& text) {
        std::vector<Reply> replies;
        dispatcher_.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
        EXPECT_EQ(replies.size(), 1u) << text;
        return replies.empty() ? Reply{false, "no answer"} : replies[0];
    }

    void expect(const std::string& text, bool succeeded, const std::string& answer) {
        const Reply reply = send(text);
        EXPECT_EQ(reply.succeeded, succeeded) << text << ": " << reply.text;
        EXPECT_EQ(reply.text, answer) << text;
    }

    const fs::path root_ = makeTemporaryFolder("markhaven-list");
    // Below folders that do not exist yet, as on a first run.
    const fs::path profile_ = root_ / "data" / "org.markhaven.Markhaven";
    ProfileBook store_{profile_.string(), std::nullopt};
    InlineBackground background_;
    Dispatcher dispatcher_{background_};
};

TEST_F(ClassListTest, AKeptListIsLoadedBackAndRemoved) {
    expect(listRequest("load", "{}"), true, "null");

    expect(keepListRequest(kList), true, "null");
    EXPECT_EQ(modeOf(profile_), 0700u);
    expect(listRequest("load", "{}"), true, nlohmann::json::parse(kList).dump());
    // The next start finds it in the book.
    EXPECT_EQ(ProfileBook(profile_.string(), std::nullopt).book().classRoll()->students.size(), 3u);

    // Other members are dropped; a text file's list has no sheet.
    expect(keepListRequest(R"({"sheet":null,"x":1,"source":"名单.csv","students":[]})"), true,
           "null");
    expect(listRequest("load", "{}"), true,
           nlohmann::json::parse(R"({"students":[],"source":"名单.csv","sheet":null})").dump());

    expect(listRequest("discard", "{}"), true, "null");
    expect(listRequest("discard", "{}"), true, "null");
    expect(listRequest("load", "{}"), true, "null");
}

TEST_F(ClassListTest, RefusesWhatIsNotAListWithTheReason) {
    const std::string longName(257, 'x');
    const struct {
        std::string text;
        std::string failure;
    } cases[] = {
        {keepListRequest("[]"), "argument list must be an object"},
        {keepListRequest(R"({"source":"a","sheet":null})"),
         "the class list is not valid: students is missing"},
        {keepListRequest(R"({"students":[["1"]],"source":"a","sheet":null})"),
         "the class list is not valid: students[0] must be a pair of texts [number, name]"},
        {keepListRequest(R"({"students":[["","张三"]],"source":"a","sheet":null})"),
         "the class list is not valid: students[0][0] is empty"},
        {keepListRequest(R"({"students":[["1",2]],"source":"a","sheet":null})"),
         "the class list is not valid: students[0][1] must be text"},
        {keepListRequest(R"({"students":[["1",")" + longName + R"("]],"source":"a","sheet":null})"),
         "the class list is not valid: students[0][1] is longer than 256 bytes"},
        {keepListRequest(R"({"students":[["1","a\u0000b"]],"source":"a","sheet":null})"),
         "the class list is not valid: students[0][1] contains a NUL character"},
        {keepListRequest(R"({"students":[],"source":"","sheet":null})"),
         "the class list is not valid: source is empty"},
        {keepListRequest(R"({"students":[],"source":"a"})"),
         "the class list is not valid: sheet is missing"},
        {keepListRequest(R"({"students":[],"source":"a","sheet":3})"),
         "the class list is not valid: sheet must be text"},
        {listRequest("keep", R"({"list":)" + kList + R"(,"path":"/tmp/x"})"),
         "unknown argument: path"},
        {listRequest("load", R"({"path":"/tmp/x"})"), "unknown argument: path"},
    };
    for (const auto& [text, failure] : cases) {
        expect(text, false, failure);
    }
    expect(listRequest("load", "{}"), true, "null");
}

TEST_F(ClassListTest, ARemovalUndoneAtOnceStaysUndone) {
    HeldBackground held;
    Dispatcher dispatcher{held};
    bindClassListCommands(dispatcher, store_, held);
    std::vector<Reply> replies;
    const auto sendHeld = [&](const std::string& text) {
        dispatcher.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
    };
    sendHeld(keepListRequest(kList));
    held.runNewestFirst();
    // The removal's work finishes after the keep that undoes it.
    sendHeld(listRequest("discard", "{}"));
    sendHeld(keepListRequest(kList));
    held.runNewestFirst();
    EXPECT_EQ(store_.book().classRoll()->students.size(), 3u) << "the late removal undid the undo";
    ASSERT_EQ(replies.size(), 3u);
    for (const Reply& reply : replies) {
        EXPECT_EQ(reply.text, "null");
    }
}

}  // namespace
}  // namespace markhaven::services
