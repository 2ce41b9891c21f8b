#include "services/dispatcher.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "inline_background.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// A save dialog that stays open until the test closes it.
class ScriptedSaveDialog : public SaveDialog {
  public:
    void show(const SaveDialogOptions& options, Closed closed) override {
        shown.push_back(options);
        waiting.push_back(std::move(closed));
    }
    void close(std::optional<std::string> chosen) {
        auto closed = std::move(waiting.front());
        waiting.erase(waiting.begin());
        closed(std::move(chosen));
    }

    std::vector<SaveDialogOptions> shown;
    std::vector<Closed> waiting;
};

class DispatcherTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-dispatch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Sends one request and answers its replies so far.
    std::vector<Reply>& send(std::string_view request) {
        replies_.emplace_back();
        auto& replies = replies_.back();
        dispatcher_.dispatch(request, Responder([&replies](Reply r) { replies.push_back(r); }));
        return replies;
    }

    static std::string writeRequest(const std::string& path, const std::string& contents) {
        return R"({"module":"Fs","command":"writeFile","args":{"path":")" + path +
               R"(","contents":)" + contents + "}}";
    }

    fs::path folder_;
    WriteScope scope_;
    ScriptedSaveDialog dialog_;
    InlineBackground background_;
    DraftStore draftStore_{"/nonexistent/profile"};
    DraftStatus draftStatus_;
    Dispatcher dispatcher_{{scope_, dialog_, background_, draftStore_, draftStatus_}};
    std::list<std::vector<Reply>> replies_;
};

void expectFailure(const std::vector<Reply>& replies, const std::string& text) {
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].text, text);
}

void expectResult(const std::vector<Reply>& replies, const std::string& json) {
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].succeeded) << replies[0].text;
    EXPECT_EQ(replies[0].text, json);
}

TEST_F(DispatcherTest, AnswersBadRequestsOnceWithTheReason) {
    const std::string write = R"("module":"Fs","command":"writeFile")";
    const std::string dialog = R"("module":"Dialog","command":"saveDialog")";
    const struct {
        std::string request;
        std::string failure;
    } cases[] = {
        {"", "the request is not valid JSON"},
        {"{\"module\":", "the request is not valid JSON"},
        {"{\"module\":\"Fs\xff\"}", "the request is not valid JSON"},
        {"[\"Fs\",\"writeFile\"]", "the request is not a JSON object"},
        {"\"writeFile\"", "the request is not a JSON object"},
        {"{}", "missing argument: module"},
        {R"({"module":"Fs"})", "missing argument: command"},
        {R"({"module":7,"command":"writeFile"})", "argument module must be text"},
        {R"({"module":"Fs","command":null})", "missing argument: command"},
        {R"({"module":"Shell","command":"open"})", "unknown module: Shell"},
        {R"({"module":"fs","command":"writeFile"})", "unknown module: fs"},
        {R"({"module":"Fs","command":"readFile"})", "unknown command of module Fs: readFile"},
        {R"({"module":"Dialog","command":"writeFile"})",
         "unknown command of module Dialog: writeFile"},
        {"{" + write + R"(,"args":[1]})", "argument args must be an object"},
        {"{" + write + "}", "missing argument: path"},
        {"{" + write + R"(,"args":{"contents":[]}})", "missing argument: path"},
        {"{" + write + R"(,"args":{"path":42,"contents":[]}})", "argument path must be text"},
        {"{" + write + R"(,"args":{"path":"/a\u0000b","contents":[]}})",
         "argument path must not contain a NUL character"},
        {"{" + write + R"(,"args":{"path":"/a"}})", "missing argument: contents"},
    };
    for (const auto& [request, failure] : cases) {
        expectFailure(send(request), failure);
    }
    const std::string contentsProblem =
        "argument contents must be an array of integers from 0 to 255";
    for (const char* contents : {R"("7,100")", "{}", "[256]", "[-1]", "[1.5]", "[1e2]", R"(["1"])",
                                 "[null]", "[true]", "[[1]]", "[0,255,18446744073709551615]"}) {
        expectFailure(send(writeRequest("/tmp/x.csv", contents)), contentsProblem);
    }
    const struct {
        std::string args;
        std::string failure;
    } dialogCases[] = {
        {"{}", "missing argument: options"},
        {R"({"options":"保存文件"})", "argument options must be an object"},
        {R"({"options":{"title":5}})", "argument title must be text"},
        {R"({"options":{"filters":{"name":"CSV"}}})", "argument filters must be a list"},
        {R"({"options":{"filters":["csv"]}})", "argument filters must be a list of objects"},
        {R"({"options":{"filters":[{"extensions":["csv"]}]}})", "missing argument: name"},
        {R"({"options":{"filters":[{"name":"CSV","extensions":"csv"}]}})",
         "argument extensions must be a list"},
        {R"({"options":{"filters":[{"name":"CSV","extensions":[1]}]}})",
         "argument extensions must be a list of texts"},
        {R"({"options":{"filters":[{"name":"CSV","extensions":["csv/../../x"]}]}})",
         "argument extensions must not contain \"/\": csv/../../x"},
        {R"({"options":{"defaultPath":["/home"]}})", "argument defaultPath must be text"},
    };
    for (const auto& [args, failure] : dialogCases) {
        expectFailure(send("{" + dialog + ",\"args\":" + args + "}"), failure);
    }
    EXPECT_TRUE(dialog_.shown.empty());
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DispatcherTest, SurvivesDeeplyNestedJson) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    expectFailure(send(deep), "the request is not a JSON object");
    expectFailure(send(writeRequest("/tmp/x.csv", deep)),
                  "argument contents must be an array of integers from 0 to 255");
}

TEST_F(DispatcherTest, RefusesToWriteAPathNeverChosen) {
    const std::string path = (folder_ / "scores.csv").string();
    expectFailure(send(writeRequest(path, "[55,44]")),
                  "path not allowed on the configured scope: " + path);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DispatcherTest, RefusesABaseFolder) {
    const std::string path = (folder_ / "scores.csv").string();
    ASSERT_TRUE(scope_.allowFile(path));
    expectFailure(send(R"({"module":"Fs","command":"writeFile","args":{"path":")" + path +
                       R"(","contents":[49],"options":{"dir":"Document"}}})"),
                  "base folders are not offered; write to an absolute path");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DispatcherTest, AChosenPathCanBeWrittenWithExactlyTheBytesSent) {
    const std::string path = (folder_ / "成绩.csv").string();
    auto& chosen =
        send(R"({"module":"Dialog","command":"saveDialog","args":{"options":{)"
             R"("title":"保存文件","filters":[{"name":"CSV表格文件","extensions":["csv"]}]}}})");
    ASSERT_EQ(dialog_.shown.size(), 1u);
    EXPECT_EQ(dialog_.shown[0].title, "保存文件");
    ASSERT_EQ(dialog_.shown[0].filters.size(), 1u);
    EXPECT_EQ(dialog_.shown[0].filters[0].name, "CSV表格文件");
    EXPECT_EQ(dialog_.shown[0].filters[0].extensions, std::vector<std::string>{"csv"});
    EXPECT_EQ(dialog_.shown[0].defaultPath, std::nullopt);
    EXPECT_TRUE(chosen.empty()) << "answered before the user chose";

    dialog_.close(path);
    expectResult(chosen, nlohmann::json(path).dump());

    expectResult(send(writeRequest(path, "[0,49,44,255]")), "null");
    std::ifstream file(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, std::string("\x00\x31\x2c\xff", 4));
}

TEST_F(DispatcherTest, ACancelledDialogAnswersNullAndGrantsNothing) {
    auto& cancelled = send(R"({"module":"Dialog","command":"saveDialog","args":{"options":{)"
                           R"("title":"保存文件","defaultPath":"/home/t/a.csv"}}})");
    ASSERT_EQ(dialog_.shown.size(), 1u);
    EXPECT_EQ(dialog_.shown[0].defaultPath, "/home/t/a.csv");
    dialog_.close(std::nullopt);
    expectResult(cancelled, "null");
    EXPECT_EQ(scope_.permit("/home/t/a.csv"), std::nullopt);
}

TEST_F(DispatcherTest, OtherRequestsAreServedWhileADialogIsOpen) {
    auto& dialogReplies =
        send(R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})");
    const std::string path = (folder_ / "a.csv").string();
    expectFailure(send(writeRequest(path, "[]")),
                  "path not allowed on the configured scope: " + path);
    EXPECT_TRUE(dialogReplies.empty());
    dialog_.close(path);
    expectResult(dialogReplies, nlohmann::json(path).dump());
}

TEST_F(DispatcherTest, ADialogThatNeverAnswersStillEndsTheRequest) {
    auto& replies = send(R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})");
    dialog_.waiting.clear();
    expectFailure(replies, "the host dropped the request without answering it");
}

TEST(Responder, AnswersExactlyOnce) {
    std::vector<Reply> replies;
    Responder responder([&](Reply r) { replies.push_back(r); });
    responder.succeed(nlohmann::json("/home/t/a.csv"));
    EXPECT_THROW(responder.fail("again"), std::logic_error);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].text, "\"/home/t/a.csv\"");
}

TEST(Responder, FailsAResultThatIsNotValidUtf8) {
    std::vector<Reply> replies;
    Responder([&](Reply r) {
        replies.push_back(r);
    }).succeed(nlohmann::json("/home/t/\xe9t\xe9.csv"));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].text, "the answer contains text that is not valid UTF-8");
}

}  // namespace
}  // namespace markhaven::services
