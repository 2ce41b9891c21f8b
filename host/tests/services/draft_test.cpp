#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bound_dispatcher.hpp"
#include "held_background.hpp"
#include "inline_background.hpp"
#include "posted_tasks.hpp"
#include "services/dispatcher.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

class NoSaveDialog : public SaveDialog {
  public:
    void show(const SaveDialogOptions&, Closed) override {
        ADD_FAILURE() << "no dialog is asked for";
    }
};

class NoOpenDialog : public OpenDialog {
  public:
    void show(const OpenDialogOptions&, Closed) override {
        ADD_FAILURE() << "no dialog is asked for";
    }
};

std::string temporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "markhaven-draft-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

std::string request(const std::string& command, const std::string& args) {
    return R"({"module":"Draft","command":")" + command + R"(","args":)" + args + "}";
}

std::string keepRequest(const std::string& draft) {
    return request("keep", R"({"draft":)" + draft + "}");
}

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

unsigned modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

const std::string kDraft =
    R"({"records":[["3","85.5"],["12","-0"],["7","1e+21"]],"changedAt":1765700000000,)"
    R"("exported":false})";

class DraftTest : public testing::Test {
  protected:
    DraftTest() {
        // The set-aside files are named after the local time.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~DraftTest() override { fs::remove_all(root_); }

    Reply send(const std::string& text) {
        std::vector<Reply> replies;
        dispatcher_.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
        EXPECT_EQ(replies.size(), 1u) << text;
        return replies.empty() ? Reply{false, "no answer"} : replies[0];
    }

    void expectResult(const std::string& text, const std::string& result) {
        const Reply reply = send(text);
        EXPECT_TRUE(reply.succeeded) << text << ": " << reply.text;
        EXPECT_EQ(reply.text, result) << text;
    }

    void expectFailure(const std::string& text, const std::string& failure) {
        const Reply reply = send(text);
        EXPECT_FALSE(reply.succeeded) << text;
        EXPECT_EQ(reply.text, failure) << text;
    }

    const fs::path root_ = temporaryFolder();
    // Below folders that do not exist yet, as on a first run.
    const fs::path profile_ = root_ / "data" / "org.markhaven.Markhaven";
    const fs::path draftFile_ = profile_ / "draft.json";
    std::time_t now_ = 1765700000;
    DraftStore store_{profile_.string(), [this] { return now_; }};
    DraftStatus status_;
    WriteScope scope_;
    NoSaveDialog dialog_;
    NoOpenDialog openDialog_;
    InlineBackground background_;
    BoundDispatcher dispatcher_{{scope_, dialog_, background_, openDialog_, store_, status_}};
};

TEST_F(DraftTest, AKeptDraftIsLoadedBack) {
    expectResult(request("load", "{}"), "null");
    EXPECT_FALSE(fs::exists(profile_)) << "a load made the profile folder";

    expectResult(keepRequest(kDraft), "null");
    EXPECT_EQ(contentsOf(draftFile_), kDraft + "\n");
    EXPECT_EQ(modeOf(draftFile_), 0600u);
    EXPECT_EQ(modeOf(profile_), 0700u);
    EXPECT_EQ(modeOf(profile_.parent_path()), 0700u);
    expectResult(request("load", "{}"), nlohmann::json::parse(kDraft).dump());

    // Texts of 64 bytes (21 three-byte characters and a digit) are taken.
    std::string chinese;
    for (int i = 0; i < 21; ++i) {
        chinese += "分";
    }
    const std::string replacing =
        R"({"records":[[")" + chinese + R"(1","100"]],"changedAt":1.5,"exported":true,"x":[1]})";
    expectResult(keepRequest(replacing), "null");
    EXPECT_EQ(contentsOf(draftFile_), R"({"records":[[")" + chinese +
                                          R"(1","100"]],"changedAt":1.5,"exported":true})"
                                          "\n");
    EXPECT_EQ(namesIn(profile_), std::set<std::string>{"draft.json"}) << "a stray temporary file";
}

TEST_F(DraftTest, RefusesWhatIsNotADraftWithTheReason) {
    const std::string valid = R"("changedAt":1,"exported":false)";
    const auto withRecords = [&](const std::string& records) {
        return keepRequest(R"({"records":)" + records + "," + valid + "}");
    };
    const struct {
        std::string request;
        std::string failure;
    } cases[] = {
        {request("keep", "{}"), "missing argument: draft"},
        {request("keep", R"({"draft":null})"), "missing argument: draft"},
        {request("keep", R"({"draft":[]})"), "argument draft must be an object"},
        {keepRequest("{" + valid + "}"), "the draft is not valid: records is missing"},
        {withRecords("{}"), "the draft is not valid: records must be a list"},
        {withRecords(R"(["1 90"])"),
         "the draft is not valid: records[0] must be a pair of texts [number, score]"},
        {withRecords(R"([["1","90"],["2"]])"),
         "the draft is not valid: records[1] must be a pair of texts [number, score]"},
        {withRecords(R"([["1","90","x"]])"),
         "the draft is not valid: records[0] must be a pair of texts [number, score]"},
        {withRecords(R"([["1",90]])"), "the draft is not valid: records[0][1] must be text"},
        {withRecords(R"([[null,"90"]])"), "the draft is not valid: records[0][0] must be text"},
        {withRecords(R"([["","90"]])"), "the draft is not valid: records[0][0] is empty"},
        {withRecords(R"([["1",")" + std::string(65, '9') + R"("]])"),
         "the draft is not valid: records[0][1] is longer than 64 bytes"},
        {withRecords(R"([["1\u0000","90"]])"),
         "the draft is not valid: records[0][0] contains a NUL character"},
        {keepRequest(R"({"records":[],"exported":false})"),
         "the draft is not valid: changedAt is missing"},
        // A page's NaN and Infinity travel as null.
        {keepRequest(R"({"records":[],"changedAt":null,"exported":false})"),
         "the draft is not valid: changedAt must be a finite number"},
        {keepRequest(R"({"records":[],"changedAt":"Infinity","exported":false})"),
         "the draft is not valid: changedAt must be a finite number"},
        {keepRequest(R"({"records":[],"changedAt":1})"),
         "the draft is not valid: exported is missing"},
        {keepRequest(R"({"records":[],"changedAt":1,"exported":"false"})"),
         "the draft is not valid: exported must be true or false"},
        {keepRequest(R"({"records":[],"changedAt":1,"exported":0})"),
         "the draft is not valid: exported must be true or false"},
        // The draft has one place; no request can name another.
        {request("keep", R"({"draft":)" + kDraft + R"(,"path":"/tmp/draft.json"})"),
         "unknown argument: path"},
        {request("load", R"({"path":"/etc/passwd"})"), "unknown argument: path"},
        {request("discard", R"({"path":"/home/t/scores.csv"})"), "unknown argument: path"},
        {request("rename", "{}"), "unknown command of module Draft: rename"},
    };
    for (const auto& [text, failure] : cases) {
        expectFailure(text, failure);
    }
    EXPECT_FALSE(fs::exists(profile_)) << "a refused request wrote";
    EXPECT_FALSE(status_.unexported()) << "a refused keep counted";
}

TEST_F(DraftTest, ADraftThatIsNotOneIsSetAsideOnceAndReported) {
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", "the file is empty"},
        {R"({"records":[["3","85.5"]],"chan)", "it is not valid JSON"},
        {"\xff\xfe{}", "it is not valid JSON"},
        {"[1,2]", "it is not a JSON object"},
        {R"({"records":[["3"]],"changedAt":1,"exported":false})",
         "records[0] must be a pair of texts [number, score]"},
        {R"({"records":[],"changedAt":1})", "exported is missing"},
    };
    fs::create_directories(profile_);
    const std::string aside = draftFile_.string() + ".corrupt-20251214T081320";
    int n = 0;
    for (const auto& [bytes, reason] : cases) {
        put(draftFile_, bytes);
        // Each lands beside the earlier ones made in the same second.
        const std::string expected = n == 0 ? aside : aside + "-" + std::to_string(n);
        ++n;
        expectFailure(request("load", "{}"), "the draft could not be read (" + reason +
                                                 ") and was set aside as " + expected);
        EXPECT_EQ(contentsOf(expected), bytes);
        EXPECT_FALSE(fs::exists(draftFile_));
        expectResult(request("load", "{}"), "null");
    }
    EXPECT_EQ(namesIn(profile_).size(), std::size(cases));
}

TEST_F(DraftTest, ADraftThatCannotBeReadIsSetAsideToo) {
    fs::create_directories(draftFile_ / "inside");
    const std::string aside = draftFile_.string() + ".corrupt-20251214T081320";
    expectFailure(request("load", "{}"),
                  "the draft could not be read (Is a directory (os error 21)) and was set aside "
                  "as " +
                      aside);
    EXPECT_TRUE(fs::exists(fs::path(aside) / "inside"));
    expectResult(request("load", "{}"), "null");
}

TEST_F(DraftTest, DiscardRemovesTheDraft) {
    expectResult(keepRequest(kDraft), "null");
    expectResult(request("discard", "{}"), "null");
    EXPECT_FALSE(fs::exists(draftFile_));
    expectResult(request("load", "{}"), "null");
    expectResult(R"({"module":"Draft","command":"discard"})", "null");
}

TEST_F(DraftTest, AKeepMakesAnOpenProfileFolderPrivate) {
    fs::create_directories(profile_);
    fs::permissions(profile_, fs::perms(0755));
    expectResult(keepRequest(kDraft), "null");
    EXPECT_EQ(modeOf(profile_), 0700u);
}

TEST_F(DraftTest, TemporariesOfKilledKeepsAreRemovedAtStartAndNothingElse) {
    fs::create_directories(profile_);
    for (const char* name : {".markhaven-abcd1234", ".draft.json-Ab12Cd", "draft.json",
                             "draft.json.corrupt-20251214T101010", "instance.lock"}) {
        put(profile_ / name, "x");
    }
    EXPECT_EQ(store_.removeStrayFiles(), 2);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(profile_)) {
        left.insert(entry.path().filename());
    }
    EXPECT_EQ(left, (std::set<std::string>{"draft.json", "draft.json.corrupt-20251214T101010",
                                           "instance.lock"}));
}

TEST_F(DraftTest, AKeepThatCannotBeWrittenSaysWhy) {
    put(root_ / "data", "a file where the data folder belongs");
    expectFailure(keepRequest(kDraft), "the draft could not be kept: " + draftFile_.string() +
                                           ": Not a directory (os error 20)");
}

TEST_F(DraftTest, TheCloseGuardKnowsWhetherScoresAreUnexported) {
    const std::string one = R"([["1","90"]])";
    const auto keep = [&](const std::string& records, bool exported) {
        return keepRequest(R"({"records":)" + records + R"(,"changedAt":1,"exported":)" +
                           (exported ? "true" : "false") + "}");
    };
    const struct {
        std::string request;
        bool unexported;
    } steps[] = {
        {keep(one, false), true},
        {keep(one, true), false},
        {keep(one, false), true},
        {request("discard", "{}"), false},
        {keep(one, false), true},
        {request("keep", R"({"draft":{"records":[],"changedAt":1,"exported":true},"path":"/x"})"),
         true},
        // Every score deleted: nothing is left to export.
        {keep("[]", false), false},
    };
    EXPECT_FALSE(status_.unexported());
    for (const auto& [text, unexported] : steps) {
        send(text);
        EXPECT_EQ(status_.unexported(), unexported) << "after " << text;
    }
}

TEST_F(DraftTest, AnOlderChangeFinishingLateIsSkipped) {
    HeldBackground held;
    BoundDispatcher dispatcher({scope_, dialog_, held, openDialog_, store_, status_});
    std::vector<Reply> replies;
    const auto sendHeld = [&](const std::string& text) {
        dispatcher.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
    };
    const std::string older = R"({"records":[["1","90"]],"changedAt":1,"exported":false})";
    const std::string newer = R"({"records":[["1","95"]],"changedAt":2,"exported":false})";

    sendHeld(keepRequest(older));
    sendHeld(keepRequest(newer));
    held.runNewestFirst();
    EXPECT_EQ(contentsOf(draftFile_), newer + "\n");

    sendHeld(keepRequest(older));
    sendHeld(request("discard", "{}"));
    held.runNewestFirst();
    EXPECT_FALSE(fs::exists(draftFile_)) << "an earlier keep undid the discard";

    sendHeld(request("discard", "{}"));
    sendHeld(keepRequest(newer));
    held.runNewestFirst();
    EXPECT_EQ(contentsOf(draftFile_), newer + "\n") << "an earlier discard removed a later keep";

    ASSERT_EQ(replies.size(), 6u);
    for (const Reply& reply : replies) {
        EXPECT_EQ(reply.text, "null");
    }
}

// Each request's file work runs on a thread of its own, so they may start in
// any order; the file must end up as the last request left it.
TEST_F(DraftTest, ChangesLandInTheOrderTheRequestsArrived) {
    constexpr int kKeeps = 100;
    PostedTasks posted;
    std::vector<Reply> replies;
    const auto sendAll = [&](const std::vector<std::string>& requests) {
        {
            ThreadedBackground threads(
                [&](Background::Task task) { posted.post(std::move(task)); });
            BoundDispatcher dispatcher({scope_, dialog_, threads, openDialog_, store_, status_});
            for (const auto& text : requests) {
                dispatcher.dispatch(text,
                                    Responder([&](Reply reply) { replies.push_back(reply); }));
            }
        }  // waits for the threads
        for (auto& task : posted.take()) {
            task();
        }
    };
    const auto keepNumber = [](int i) {
        return keepRequest(R"({"records":[["1","90"]],"changedAt":)" + std::to_string(i) +
                           R"(,"exported":false})");
    };

    std::vector<std::string> keeps;
    for (int i = 1; i <= kKeeps; ++i) {
        keeps.push_back(keepNumber(i));
    }
    sendAll(keeps);
    EXPECT_EQ(contentsOf(draftFile_), R"({"records":[["1","90"]],"changedAt":)" +
                                          std::to_string(kKeeps) +
                                          R"(,"exported":false})"
                                          "\n");
    EXPECT_EQ(namesIn(profile_), std::set<std::string>{"draft.json"});

    keeps.push_back(request("discard", "{}"));
    sendAll(keeps);
    EXPECT_FALSE(fs::exists(draftFile_)) << "an earlier keep undid the discard";

    ASSERT_EQ(replies.size(), 2 * kKeeps + 1);
    for (const Reply& reply : replies) {
        EXPECT_TRUE(reply.succeeded) << reply.text;
        EXPECT_EQ(reply.text, "null");
    }
}

}  // namespace
}  // namespace markhaven::services
