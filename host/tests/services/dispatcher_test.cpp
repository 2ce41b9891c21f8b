#include "services/dispatcher.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bound_dispatcher.hpp"
#include "inline_background.hpp"
#include "services/arguments.hpp"
#include "services/request.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// A dialog that stays open until the test closes it.
template <typename Dialog, typename Options>
class ScriptedDialog : public Dialog {
  public:
    using Closed = typename Dialog::Closed;

    void show(const Options& options, Closed closed) override {
        shown.push_back(options);
        waiting.push_back(std::move(closed));
    }
    void close(std::optional<std::string> chosen) {
        auto closed = std::move(waiting.front());
        waiting.erase(waiting.begin());
        closed(std::move(chosen));
    }

    std::vector<Options> shown;
    std::vector<Closed> waiting;
};

using ScriptedSaveDialog = ScriptedDialog<SaveDialog, SaveDialogOptions>;
using ScriptedOpenDialog = ScriptedDialog<OpenDialog, OpenDialogOptions>;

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
        dispatcher_.dispatch(std::string(request),
                             Responder([&replies](Reply r) { replies.push_back(r); }));
        return replies;
    }

    static std::string writeRequest(const std::string& path, const std::string& contents) {
        return R"({"module":"Fs","command":"writeFile","args":{"path":")" + path +
               R"(","contents":)" + contents + "}}";
    }

    fs::path folder_;
    // First, so that it outlives dialogs still open as a test ends.
    std::list<std::vector<Reply>> replies_;
    WriteScope scope_;
    ScriptedSaveDialog dialog_;
    ScriptedOpenDialog openDialog_;
    InlineBackground background_;
    ReadQueue reads_{background_, 2};
    ProfileBook book_{"/nonexistent/profile", std::nullopt};
    DraftStatus draftStatus_;
    BoundDispatcher dispatcher_{
        {scope_, dialog_, background_, reads_, openDialog_, book_, draftStatus_}};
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
        {R"({"module":"Fs","command":"readFolder"})", "unknown command of module Fs: readFolder"},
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
    ASSERT_TRUE(scope_.allowFile(path, Access::Write, std::nullopt));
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
    EXPECT_FALSE(scope_.permit("/home/t/a.csv", Access::Write));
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

TEST_F(DispatcherTest, ReadsExactlyTheBytesOfAFileInTheScopeAndRefusesTheRest) {
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    };
    const std::string notUtf8("N\xe9,\xff\x00\x80\r\n", 8);
    const std::string scores = put("scores.csv", notUtf8);
    const std::string large = put("large.csv", std::string(20 * 1000 * 1000, '7'));
    const std::string outside = put("outside.csv", "3,85");
    const std::string fifo = (folder_ / "pipe.csv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // A copy of /dev/null, which would answer every read with nothing.
    const std::string device = (folder_ / "null.csv").string();
    const bool deviceMade = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::string subfolder = (folder_ / "term").string();
    fs::create_directory(subfolder);
    for (const auto& path : {scores, large, fifo, device, subfolder}) {
        ASSERT_TRUE(scope_.allowFile(path, Access::Read, std::nullopt));
    }
    const struct {
        std::string path;
        bool succeeded;
        std::string text;
    } cases[] = {
        {scores, true, R"("Tuks/wCADQo=")"},
        {outside, false, "path not allowed on the configured scope: " + outside},
        {subfolder, false, "path: " + subfolder + ": Is a directory (os error 21)"},
        {fifo, false, "path: " + fifo + ": not a regular file"},
        {device, false, "path: " + device + ": not a regular file"},
        {large, false, "path: " + large + ": the file is larger than 16 MiB"},
        {(folder_ / "." / "scores.csv").string(), true, R"("Tuks/wCADQo=")"},
    };
    for (const auto& [path, succeeded, text] : cases) {
        if (path == device && !deviceMade) {
            continue;
        }
        const auto& replies = send(R"({"module":"Fs","command":"readFile","args":{"path":)" +
                                   nlohmann::json(path).dump() + "}}");
        ASSERT_EQ(replies.size(), 1u) << path;
        EXPECT_EQ(replies[0].succeeded, succeeded) << path;
        EXPECT_EQ(replies[0].text, text) << path;
    }
    expectFailure(send(R"({"module":"Fs","command":"readFile","args":{}})"),
                  "missing argument: path");
}

TEST_F(DispatcherTest, APathChosenInTheOpenDialogCanBeRead) {
    const std::string path = (folder_ / "成绩.csv").string();
    std::ofstream(path) << "3,85.5";
    auto& chosen = send(
        R"({"module":"Dialog","command":"openDialog","args":{"options":{)"
        R"("title":"打开文件","filters":[{"name":"CSV表格文件","extensions":["csv","txt"]}]}}})");
    ASSERT_EQ(openDialog_.shown.size(), 1u);
    EXPECT_EQ(openDialog_.shown[0].title, "打开文件");
    ASSERT_EQ(openDialog_.shown[0].filters.size(), 1u);
    EXPECT_EQ(openDialog_.shown[0].filters[0].extensions, (std::vector<std::string>{"csv", "txt"}));
    EXPECT_TRUE(chosen.empty()) << "answered before the user chose";

    openDialog_.close(path);
    expectResult(chosen, nlohmann::json(path).dump());
    expectResult(send(R"({"module":"Fs","command":"readFile","args":{"path":)" +
                      nlohmann::json(path).dump() + "}}"),
                 R"("Myw4NS41")");

    auto& cancelled = send(
        R"({"module":"Dialog","command":"openDialog","args":{"options":{"title":"打开文件"}}})");
    openDialog_.close(std::nullopt);
    expectResult(cancelled, "null");
    expectFailure(send(R"({"module":"Dialog","command":"openDialog","args":{"options":{)"
                       R"("filters":[{"name":"CSV","extensions":["csv/.."]}]}}})"),
                  "argument extensions must not contain \"/\": csv/..");
}

TEST_F(DispatcherTest, AGrantServesItsPurposeAndItsFileOnly) {
    const auto choose = [&](auto& dialog, const std::string& command, const fs::path& path) {
        auto& chosen =
            send(R"({"module":"Dialog","command":")" + command + R"(","args":{"options":{}}})");
        dialog.close(path.string());
        expectResult(chosen, nlohmann::json(path.string()).dump());
    };
    const auto readRequest = [](const fs::path& path) {
        return R"({"module":"Fs","command":"readFile","args":{"path":)" +
               nlohmann::json(path.string()).dump() + "}}";
    };
    const fs::path opened = folder_ / "opened.csv";
    const fs::path saved = folder_ / "saved.csv";
    const fs::path secret = folder_ / "secret.txt";
    std::ofstream(opened) << "3,85";
    std::ofstream(secret) << "not for the page";
    choose(openDialog_, "openDialog", opened);
    choose(dialog_, "saveDialog", saved);

    expectResult(send(readRequest(opened)), R"("Myw4NQ==")");
    expectFailure(send(writeRequest(opened.string(), "[49]")),
                  "path not allowed on the configured scope: " + opened.string());
    expectResult(send(writeRequest(saved.string(), "[49]")), "null");
    // The program's own write made the file another, which is now the one granted.
    expectResult(send(writeRequest(saved.string(), "[50]")), "null");
    expectFailure(send(readRequest(saved)),
                  "path not allowed on the configured scope: " + saved.string());

    // Another program swaps the granted files for others.
    fs::remove(opened);
    fs::create_symlink(secret, opened);
    expectFailure(send(readRequest(opened)),
                  "path: " + opened.string() + ": not the file that was chosen");
    fs::rename(secret, saved);
    expectFailure(send(writeRequest(saved.string(), "[51]")),
                  "path: " + saved.string() + ": not the file that was chosen");
    std::ifstream kept(saved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not for the page");
}

TEST_F(DispatcherTest, ShowsOneDialogAtATime) {
    const std::string save = R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})";
    const std::string open = R"({"module":"Dialog","command":"openDialog","args":{"options":{}}})";
    auto& first = send(save);
    expectFailure(send(save), "a dialog is already open");
    expectFailure(send(open), "a dialog is already open");
    EXPECT_EQ(dialog_.shown.size() + openDialog_.shown.size(), 1u);
    dialog_.close(std::nullopt);
    expectResult(first, "null");

    auto& second = send(open);
    expectFailure(send(save), "a dialog is already open");
    // A dialog gone without an answer frees the way as well.
    openDialog_.waiting.clear();
    expectFailure(second, "the host dropped the request without answering it");
    send(save);
    EXPECT_EQ(dialog_.shown.size(), 2u);
}

// A read-only profile: the load still offers the draft, and says why no
// draft will be kept, in a draft of its own when none is stored.
TEST(DraftNotKept, TheLoadSaysWhyDraftsCannotBeKept) {
    WriteScope scope;
    ScriptedSaveDialog saveDialog;
    ScriptedOpenDialog openDialog;
    InlineBackground background;
    ReadQueue reads{background, 2};
    std::string folder = (fs::temp_directory_path() / "markhaven-notkept-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    DraftStatus draftStatus;
    const std::string stored = R"({"records":[["1","90"]],"changedAt":5,"exported":false})";
    const struct {
        std::optional<std::string> problem;
        bool draftStored;
        std::string answer;
    } cases[] = {
        {std::nullopt, false, "null"},
        {std::nullopt, true, R"({"changedAt":5,"exported":false,"records":[["1","90"]]})"},
        {"read-only", false,
         R"({"changedAt":0,"exported":true,"notKept":"read-only","records":[]})"},
        {"read-only", true,
         R"({"changedAt":5,"exported":false,"notKept":"read-only","records":[["1","90"]]})"},
    };
    for (const auto& [problem, draftStored, answer] : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (draftStored) {
            std::ofstream(fs::path(folder) / "draft.json") << stored << "\n";
        }
        ProfileBook book{folder, problem};
        BoundDispatcher dispatcher({.scope = scope,
                                    .saveDialog = saveDialog,
                                    .background = background,
                                    .reads = reads,
                                    .openDialog = openDialog,
                                    .book = book,
                                    .draftStatus = draftStatus});
        std::vector<Reply> replies;
        dispatcher.dispatch(R"({"module":"Draft","command":"load","args":{}})",
                            Responder([&](Reply reply) { replies.push_back(reply); }));
        ASSERT_EQ(replies.size(), 1u);
        auto found = nlohmann::json::parse(replies[0].text);
        if (found.is_object()) {
            found.erase("test");
        }
        EXPECT_EQ(found.dump(), answer);
    }
    fs::remove_all(folder);
}

// Keeps the work handed to it until the test lets it run, in any order.
class DeferredBackground : public Background {
  public:
    void run(Task work, Task done) override {
        tasks.emplace_back(std::move(work), std::move(done));
    }
    void finish(std::size_t index) {
        auto [work, done] = std::move(tasks.at(index));
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
        work();
        work = nullptr;
        done();
    }

    std::vector<std::pair<Task, Task>> tasks;
};

TEST(DispatcherOrder, ALargeRequestIsReadAwayAndNothingSentAfterItOvertakesIt) {
    std::vector<std::string> answered;
    WriteScope scope;
    ScriptedSaveDialog saveDialog;
    ScriptedOpenDialog openDialog;
    DeferredBackground background;
    ProfileBook book{"/nonexistent/profile", std::nullopt};
    DraftStatus draftStatus;
    ReadQueue reads{background, 2};
    BoundDispatcher dispatcher(
        {scope, saveDialog, background, reads, openDialog, book, draftStatus});
    const auto sendNamed = [&](const std::string& name, std::string request) {
        dispatcher.dispatch(std::move(request),
                            Responder([&answered, name](Reply) { answered.push_back(name); }));
    };
    std::string bytes = "[";
    for (int i = 0; i < 40000; ++i) {
        bytes += "120,";
    }
    bytes += "120]";
    sendNamed("large",
              R"({"module":"Fs","command":"writeFile","args":{"path":"/a.csv","contents":)" +
                  bytes + "}}");
    sendNamed("small",
              R"({"module":"Fs","command":"writeFile","args":{"path":"/b.csv","contents":[]}})");
    sendNamed("dialog", R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})");
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(saveDialog.shown.empty());
    ASSERT_EQ(background.tasks.size(), 1u) << "only the large request is read away";

    background.finish(0);
    EXPECT_EQ(answered, (std::vector<std::string>{"large", "small"}));
    EXPECT_EQ(saveDialog.shown.size(), 1u);
}

TEST(RequestReading, HoldsTheBytesOfContentsCompactlyAndAllElseAsSent) {
    const auto args = [](const std::string& text) { return parseRequest(text).args; };
    const std::string head = R"({"module":"Fs","command":"writeFile","args":{"contents":)";
    EXPECT_TRUE(args(head + "[0,49,255]}}")["contents"].is_binary());
    EXPECT_EQ(readBytes(args(head + "[0,49,255]}}"), "contents"),
              (std::vector<std::uint8_t>{0, 49, 255}));
    for (const char* list : {"[1,2,256,3]", "[1,[2],3]", "[1,-1]", "[1,\"2\"]", "[\"a\",1]"}) {
        EXPECT_EQ(args(head + list + "}}")["contents"], nlohmann::json::parse(list)) << list;
    }
    EXPECT_EQ(args(R"({"module":"M","command":"c","args":{"other":[1,2],"contents":{"a":[1]}}})"),
              nlohmann::json::parse(R"({"other":[1,2],"contents":{"a":[1]}})"));
    EXPECT_EQ(args(R"({"module":"M","command":"c","args":{"options":{"contents":[1,2]}}})"),
              nlohmann::json::parse(R"({"options":{"contents":[1,2]}})"));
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
