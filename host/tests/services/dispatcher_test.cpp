#include "protocol/dispatcher.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bound_dispatcher.hpp"
#include "held_print_dialog.hpp"
#include "inline_background.hpp"
#include "protocol/arguments.hpp"
#include "protocol/base64_text.hpp"
#include "protocol/request.hpp"
#include "services/read_sessions.hpp"
#include "services/write_sessions.hpp"
#include "storage/file_identity.hpp"
#include "storage/file_reader.hpp"
#include "storage/file_writer.hpp"
#include "test_files.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// A dialog that stays open until the test closes it.
template <typename Dialog, typename Options>
class ScriptedDialog : public Dialog {
  public:
    using Closed = typename Dialog::Closed;

    // Records what was asked and keeps the callback unanswered, so a test can look at the state
    // while the dialog is open.
    void show(const Options& options, Closed closed) override {
        shown.push_back(options);
        waiting.push_back(std::move(closed));
    }
    // Answers the dialog that has waited longest; nullopt stands for a cancel. One must be
    // waiting.
    void close(std::optional<std::string> chosen) {
        // The callback leaves the list before it runs, so that it may open another dialog without
        // disturbing this one's removal.
        auto closed = std::move(waiting.front());
        waiting.erase(waiting.begin());
        closed(std::move(chosen));
    }

    // Keeps every dialog ever shown, closed ones included, so its size counts them.
    std::vector<Options> shown;
    // Clearing this destroys the callbacks unanswered, which plays a dialog that vanishes.
    std::vector<Closed> waiting;
};

using ScriptedSaveDialog = ScriptedDialog<SaveDialog, SaveDialogOptions>;
using ScriptedOpenDialog = ScriptedDialog<OpenDialog, OpenDialogOptions>;

// A request of the Fs module: a write or a read a chunk at a time.
std::string fileStep(const std::string& command, const nlohmann::json& args) {
    return nlohmann::json{{"module", "Fs"}, {"command", command}, {"args", args}}.dump();
}

class DispatcherTest : public testing::Test {
  protected:
    // Done here rather than in a constructor because an ASSERT needs a void function to return
    // from.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-dispatch-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern must be writable and holds the real
        // name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Sends one request and answers its replies so far.
    std::vector<Reply>& send(std::string_view request) {
        // Each request gets its own vector. A list never moves its elements, so references
        // returned earlier stay valid as more requests are sent, and a late dialog answer still
        // finds its place.
        replies_.emplace_back();
        auto& replies = replies_.back();
        dispatcher_.dispatch(std::string(request),
                             Responder([&replies](Reply r) { replies.push_back(r); }));
        return replies;
    }

    // A writeFile request whose contents are `contentsJson` as written.
    static std::string writeRequestWith(const std::string& path, const std::string& contentsJson) {
        return R"({"module":"Fs","command":"writeFile","args":{"path":")" + path +
               R"(","contents":)" + contentsJson + "}}";
    }
    // A writeFile request for these bytes, as the page sends them.
    static std::string writeRequest(const std::string& path, std::string_view bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return writeRequestWith(path, base64JsonString({data, bytes.size()}));
    }

    // Reads a file as the page does, begun and then a chunk at a time; answers
    // the failure, or the whole file's bytes in base64 as one JSON string.
    Reply readWhole(const fs::path& path) {
        const auto& begun = send(fileStep("beginRead", {{"path", path.string()}}));
        if (begun.size() != 1 || !begun[0].succeeded) {
            return begun.at(0);
        }
        const auto answer = nlohmann::json::parse(begun[0].text);
        const auto size = answer.at("size").get<std::size_t>();
        std::vector<std::uint8_t> bytes;
        while (bytes.size() < size) {
            const auto& chunk =
                send(fileStep("readChunk", {{"read", answer["read"]}, {"at", bytes.size()}}));
            if (chunk.size() != 1 || !chunk[0].succeeded) {
                return chunk.at(0);
            }
            const auto decoded =
                bytesOfBase64(nlohmann::json::parse(chunk[0].text).get<std::string>());
            EXPECT_TRUE(decoded && !decoded->empty() &&
                        decoded->size() <= WriteSessions::kChunkBytes);
            bytes.insert(bytes.end(), decoded->begin(), decoded->end());
        }
        return {true, base64JsonString(bytes)};
    }

    fs::path folder_;
    // First, so that it outlives dialogs still open as a test ends.
    std::list<std::vector<Reply>> replies_;
    WriteScope scope_;
    ScriptedSaveDialog dialog_;
    ScriptedOpenDialog openDialog_;
    HeldPrintDialog printDialog_;
    InlineBackground background_;
    ReadQueue reads_{background_, 2};
    ProfileBook book_{"/nonexistent/profile", std::nullopt};
    DraftStatus draftStatus_;
    BoundDispatcher dispatcher_{
        {scope_, dialog_, background_, reads_, openDialog_, printDialog_, book_, draftStatus_}};
};

// The ASSERT ends only this helper. It protects the index below, and the calling test goes on.
void expectFailure(const std::vector<Reply>& replies, const std::string& text) {
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].text, text);
}

// Prints the reply's text when a request fails unexpectedly, since that text holds the reason.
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
        {"{" + write + R"(,"args":{"contents":""}})", "missing argument: path"},
        {"{" + write + R"(,"args":{"path":42,"contents":""}})", "argument path must be text"},
        {"{" + write + R"(,"args":{"path":"/a\u0000b","contents":""}})",
         "argument path must not contain a NUL character"},
        {"{" + write + R"(,"args":{"path":"/a"}})", "missing argument: contents"},
    };
    for (const auto& [request, failure] : cases) {
        expectFailure(send(request), failure);
    }
    // File bytes come as base64 text, never as a list of numbers.
    const std::string contentsProblem = "argument contents must be base64 text";
    for (const char* contents : {R"("7,100")", "{}", "[55,44]", "[]", "7", R"("Nyw")",
                                 R"("Nyw=\n")", R"("N yw=")", R"("Ny-=")", R"("Nyx=")"}) {
        expectFailure(send(writeRequestWith("/tmp/x.csv", contents)), contentsProblem);
    }
    expectFailure(send(writeRequest("/tmp/x.csv", std::string((1 << 20) + 1, 'x'))),
                  "argument contents must hold at most 1048576 bytes");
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
    expectFailure(send(writeRequestWith("/tmp/x.csv", deep)),
                  "argument contents must be base64 text");
}

TEST_F(DispatcherTest, RefusesToWriteAPathNeverChosen) {
    const std::string path = (folder_ / "scores.csv").string();
    expectFailure(send(writeRequest(path, "7,")),
                  "path not allowed on the configured scope: " + path);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DispatcherTest, RefusesABaseFolder) {
    const std::string path = (folder_ / "scores.csv").string();
    ASSERT_TRUE(scope_.allowFile(path, Access::Write, std::nullopt));
    expectFailure(send(R"({"module":"Fs","command":"writeFile","args":{"path":")" + path +
                       R"(","contents":"MQ==","options":{"dir":"Document"}}})"),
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

    expectResult(send(writeRequest(path, std::string("\x00\x31\x2c\xff", 4))), "null");
    std::ifstream file(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, std::string("\x00\x31\x2c\xff", 4));
}

// The suggested path is only a starting point for the dialog. Cancelling must not leave it
// writable.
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
    expectFailure(send(writeRequest(path, "")),
                  "path not allowed on the configured scope: " + path);
    EXPECT_TRUE(dialogReplies.empty());
    dialog_.close(path);
    expectResult(dialogReplies, nlohmann::json(path).dump());
}

TEST_F(DispatcherTest, ADialogThatNeverAnswersStillEndsTheRequest) {
    auto& replies = send(R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})");
    // Destroying the callback also destroys the responder waiting in it, which answers with a
    // failure instead of leaving the page without a reply.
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
        const Reply reply = readWhole(path);
        EXPECT_EQ(reply.succeeded, succeeded) << path;
        EXPECT_EQ(reply.text, text) << path;
    }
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
    EXPECT_EQ(readWhole(path).text, R"("Myw4NS41")");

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
    const auto expectRead = [&](const fs::path& path, bool succeeded, const std::string& text) {
        const Reply reply = readWhole(path);
        EXPECT_EQ(reply.succeeded, succeeded) << reply.text;
        EXPECT_EQ(reply.text, text);
    };
    const fs::path opened = folder_ / "opened.csv";
    const fs::path saved = folder_ / "saved.csv";
    const fs::path secret = folder_ / "secret.txt";
    std::ofstream(opened) << "3,85";
    std::ofstream(secret) << "not for the page";
    choose(openDialog_, "openDialog", opened);
    choose(dialog_, "saveDialog", saved);

    expectRead(opened, true, R"("Myw4NQ==")");
    expectFailure(send(writeRequest(opened.string(), "1")),
                  "path not allowed on the configured scope: " + opened.string());
    expectResult(send(writeRequest(saved.string(), "1")), "null");
    // The program's own write made the file another, which is now the one granted.
    expectResult(send(writeRequest(saved.string(), "2")), "null");
    expectRead(saved, false, "path not allowed on the configured scope: " + saved.string());

    // Another program swaps the granted files for others.
    fs::remove(opened);
    fs::create_symlink(secret, opened);
    expectRead(opened, false, "path: " + opened.string() + ": not the file that was chosen");
    fs::rename(secret, saved);
    expectFailure(send(writeRequest(saved.string(), "3")),
                  "path: " + saved.string() + ": not the file that was chosen");
    std::ifstream kept(saved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not for the page");
}

std::string base64Of(const std::string& bytes) {
    const std::string text =
        base64JsonString({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return text.substr(1, text.size() - 2);
}

TEST_F(DispatcherTest, AFileSentInChunksIsWrittenWholeOnceFinished) {
    const fs::path path = folder_ / "成绩.csv";
    std::ofstream(path) << "the earlier export";
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Write, identityOf(path.string())));
    std::string bytes;
    for (std::size_t at = 0; bytes.size() < (5u << 19) + 7; ++at) {
        bytes += static_cast<char>(at * 37);
    }
    auto& begun = send(fileStep("beginWrite", {{"path", path.string()}, {"size", bytes.size()}}));
    ASSERT_EQ(begun.size(), 1u);
    ASSERT_TRUE(begun[0].succeeded) << begun[0].text;
    const std::uint64_t write = nlohmann::json::parse(begun[0].text).get<std::uint64_t>();
    for (std::size_t at = 0; at < bytes.size(); at += WriteSessions::kChunkBytes) {
        expectResult(
            send(fileStep(
                "writeChunk",
                {{"write", write}, {"at", at}, {"contents", base64Of(bytes.substr(at, 1 << 20))}})),
            "null");
        EXPECT_EQ(contentsOf(path), "the earlier export") << "a partial file shows at " << at;
    }
    expectResult(send(fileStep("finishWrite", {{"write", write}})), "null");
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
    expectFailure(
        send(fileStep("finishWrite", {{"write", write}})),
        "no write " + std::to_string(write) + " is open: it was finished, failed or abandoned");
}

TEST_F(DispatcherTest, AChunkedWriteChecksEachStepAndEndsOnAWrongChunk) {
    const fs::path path = folder_ / "scores.csv";
    const fs::path never = folder_ / "never.csv";
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Write, std::nullopt));
    const std::string largest = std::to_string(kLargestWrite);
    const struct {
        nlohmann::json args;
        std::string failure;
    } begins[] = {
        {{{"size", 3}}, "missing argument: path"},
        {{{"path", path.string()}}, "missing argument: size"},
        {{{"path", path.string()}, {"size", -1}},
         "argument size must be a whole number from 0 to " + largest},
        {{{"path", path.string()}, {"size", kLargestWrite + 1}},
         "argument size must be a whole number from 0 to " + largest},
        {{{"path", path.string()}, {"size", "3"}},
         "argument size must be a whole number from 0 to " + largest},
        {{{"path", never.string()}, {"size", 3}},
         "path not allowed on the configured scope: " + never.string()},
    };
    for (const auto& [args, failure] : begins) {
        expectFailure(send(fileStep("beginWrite", args)), failure);
    }
    expectFailure(
        send(fileStep("beginWrite", {{"path", path.string()}, {"size", 3}, {"dir", "/"}})),
        "unknown argument: dir");

    const auto begin = [&](std::size_t size) {
        auto& begun = send(fileStep("beginWrite", {{"path", path.string()}, {"size", size}}));
        return nlohmann::json::parse(begun.at(0).text).get<std::uint64_t>();
    };
    const auto chunk = [&](std::uint64_t write, std::size_t at, const std::string& contents) {
        return fileStep("writeChunk", {{"write", write}, {"at", at}, {"contents", contents}});
    };
    // Each wrong chunk fails and ends its write: nothing of it is written.
    const struct {
        std::size_t at;
        std::string contents;
        std::string failure;
    } chunks[] = {
        {1, "MQ==", "argument at must be 0, where the bytes sent so far end"},
        {0, "MTIzNA==", "the chunk goes past the 3 bytes the write was begun with"},
        {0, "MQ", "argument contents must be base64 text"},
        {0, base64Of(std::string((1 << 20) + 1, '1')),
         "argument contents must hold at most 1048576 bytes"},
    };
    for (const auto& [at, contents, failure] : chunks) {
        const std::uint64_t write = begin(3);
        expectFailure(send(chunk(write, at, contents)), failure);
        if (failure.starts_with("argument contents")) {
            // Refused before the write was looked at; the write stays open.
            expectFailure(send(fileStep("finishWrite", {{"write", write}})),
                          "the write was begun with 3 bytes and 0 were sent");
        } else {
            expectFailure(send(fileStep("finishWrite", {{"write", write}})),
                          "no write " + std::to_string(write) +
                              " is open: it was finished, failed or abandoned");
        }
    }
    const std::uint64_t write = begin(3);
    expectResult(send(chunk(write, 0, "MTI=")), "null");
    expectFailure(send(fileStep("finishWrite", {{"write", write}})),
                  "the write was begun with 3 bytes and 2 were sent");
    expectFailure(send(chunk(99, 0, "MQ==")),
                  "no write 99 is open: it was finished, failed or abandoned");
    expectFailure(send(fileStep("finishWrite", {{"write", "1"}})),
                  "argument write must be a whole number from 0 to 18446744073709551615");
    EXPECT_FALSE(fs::exists(path));
}

// The grant is checked again as the write finishes: the file chosen was
// swapped for another meanwhile.
TEST_F(DispatcherTest, AChunkedWriteIsRefusedWhenTheChosenFileWasSwapped) {
    const fs::path path = folder_ / "scores.csv";
    std::ofstream(path) << "the earlier export";
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Write, identityOf(path.string())));
    auto& begun = send(fileStep("beginWrite", {{"path", path.string()}, {"size", 1}}));
    const auto write = nlohmann::json::parse(begun.at(0).text).get<std::uint64_t>();
    expectResult(send(fileStep("writeChunk", {{"write", write}, {"at", 0}, {"contents", "MQ=="}})),
                 "null");
    std::ofstream(folder_ / "other") << "not for the page";
    fs::rename(folder_ / "other", path);
    expectFailure(send(fileStep("finishWrite", {{"write", write}})),
                  "path: " + path.string() + ": not the file that was chosen");
    EXPECT_EQ(contentsOf(path), "not for the page");
}

TEST(WriteSessionsTest, AbandonedWritesAreEnded) {
    WriteSessions sessions;
    const auto start = WriteSessions::Clock::time_point{};
    const auto idle = WriteSessions::kIdleLimit + std::chrono::seconds(1);
    const std::uint64_t first = sessions.begin("/a.csv", 2, start);
    const std::uint64_t later = sessions.begin("/b.csv", 1, start + idle / 2);
    sessions.add(later, 0, {'1'}, start + idle);
    sessions.dropIdle(start + idle);
    EXPECT_EQ(sessions.open(), 1u);
    EXPECT_THROW(sessions.add(first, 0, {'1'}, start + idle), BadRequest);
    EXPECT_EQ(sessions.finish(later).bytes, std::vector<std::uint8_t>{'1'});

    // One more than may be open ends the one idle longest.
    std::vector<std::uint64_t> open;
    for (std::size_t n = 0; n <= WriteSessions::kMostOpen; ++n) {
        open.push_back(sessions.begin("/c.csv", 0, start + std::chrono::seconds(n)));
    }
    EXPECT_EQ(sessions.open(), WriteSessions::kMostOpen);
    EXPECT_THROW(sessions.finish(open.front()), BadRequest);
    EXPECT_EQ(sessions.finish(open.back()).path, "/c.csv");
}

TEST_F(DispatcherTest, AFileIsReadInChunksInOrderAndItsSessionEndsAfterTheLast) {
    const fs::path path = folder_ / "名单.xlsx";
    std::string bytes;
    for (std::size_t at = 0; bytes.size() < (5u << 19) + 7; ++at) {
        bytes += static_cast<char>(at * 37);
    }
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Read, identityOf(path.string())));
    auto& begun = send(fileStep("beginRead", {{"path", path.string()}}));
    ASSERT_EQ(begun.size(), 1u);
    ASSERT_TRUE(begun[0].succeeded) << begun[0].text;
    const auto answer = nlohmann::json::parse(begun[0].text);
    EXPECT_EQ(answer["size"], bytes.size());
    const auto read = answer["read"].get<std::uint64_t>();
    // The bytes read at the begin are answered, whatever the file holds since.
    std::ofstream(path, std::ios::binary) << "changed";
    for (std::size_t at = 0; at < bytes.size(); at += WriteSessions::kChunkBytes) {
        expectResult(send(fileStep("readChunk", {{"read", read}, {"at", at}})),
                     "\"" + base64Of(bytes.substr(at, WriteSessions::kChunkBytes)) + "\"");
    }
    expectFailure(
        send(fileStep("readChunk", {{"read", read}, {"at", bytes.size()}})),
        "no read " + std::to_string(read) + " is open: it was finished, failed or abandoned");

    // An empty file opens no session.
    const fs::path empty = folder_ / "empty.csv";
    std::ofstream{empty};
    ASSERT_TRUE(scope_.allowFile(empty.string(), Access::Read, identityOf(empty.string())));
    expectResult(send(fileStep("beginRead", {{"path", empty.string()}})),
                 R"({"read":null,"size":0})");
}

TEST_F(DispatcherTest, AChunkedReadChecksEachStepAndEndsOnAChunkOutOfOrder) {
    const fs::path path = folder_ / "scores.csv";
    const fs::path never = folder_ / "never.csv";
    std::ofstream(path) << std::string(WriteSessions::kChunkBytes + 1, '7');
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Read, std::nullopt));
    const std::string most = std::to_string(std::numeric_limits<std::uint64_t>::max());
    const std::string largest = std::to_string(kLargestFileRead);
    const struct {
        std::string command;
        nlohmann::json args;
        std::string failure;
    } steps[] = {
        {"beginRead", nlohmann::json::object(), "missing argument: path"},
        {"beginRead", {{"path", 3}}, "argument path must be text"},
        {"beginRead", {{"path", path.string()}, {"size", 3}}, "unknown argument: size"},
        {"beginRead",
         {{"path", never.string()}},
         "path not allowed on the configured scope: " + never.string()},
        {"readChunk", {{"at", 0}}, "missing argument: read"},
        {"readChunk", {{"read", 1}}, "missing argument: at"},
        {"readChunk",
         {{"read", "1"}, {"at", 0}},
         "argument read must be a whole number from 0 to " + most},
        {"readChunk",
         {{"read", 1}, {"at", -1}},
         "argument at must be a whole number from 0 to " + largest},
        {"readChunk", {{"read", 1}, {"at", 0}, {"contents", ""}}, "unknown argument: contents"},
        {"readChunk",
         {{"read", 99}, {"at", 0}},
         "no read 99 is open: it was finished, failed or abandoned"},
    };
    for (const auto& [command, args, failure] : steps) {
        expectFailure(send(fileStep(command, args)), failure);
    }

    const auto begin = [&] {
        auto& begun = send(fileStep("beginRead", {{"path", path.string()}}));
        return nlohmann::json::parse(begun.at(0).text).at("read").get<std::uint64_t>();
    };
    const auto chunk = [&](std::uint64_t read, std::size_t at) {
        return send(fileStep("readChunk", {{"read", read}, {"at", at}}));
    };
    // A chunk asked anywhere but where the chunks so far end ends its read.
    for (const std::size_t at : {std::size_t{1}, WriteSessions::kChunkBytes}) {
        const std::uint64_t read = begin();
        expectFailure(chunk(read, at), "argument at must be 0, where the chunks read so far end");
        expectFailure(chunk(read, 0), "no read " + std::to_string(read) +
                                          " is open: it was finished, failed or abandoned");
    }
    const std::uint64_t read = begin();
    ASSERT_TRUE(chunk(read, 0).at(0).succeeded);
    expectFailure(chunk(read, 0), "argument at must be 1048576, where the chunks read so far end");
}

TEST_F(DispatcherTest, AReadIsRefusedWhenTheChosenFileWasSwapped) {
    const fs::path path = folder_ / "名单.csv";
    std::ofstream(path) << "3,张三";
    ASSERT_TRUE(scope_.allowFile(path.string(), Access::Read, identityOf(path.string())));
    std::ofstream(folder_ / "other") << "not for the page";
    fs::rename(folder_ / "other", path);
    expectFailure(send(fileStep("beginRead", {{"path", path.string()}})),
                  "path: " + path.string() + ": not the file that was chosen");
}

TEST(ReadSessionsTest, AbandonedReadsAreEnded) {
    ReadSessions sessions;
    const auto start = ReadSessions::Clock::time_point{};
    const auto idle = WriteSessions::kIdleLimit + std::chrono::seconds(1);
    const std::vector<std::uint8_t> two(WriteSessions::kChunkBytes * 2, '7');
    const std::uint64_t first = sessions.begin(two, start);
    const std::uint64_t later = sessions.begin(two, start + idle / 2);
    EXPECT_EQ(sessions.next(later, 0, start + idle).size(), WriteSessions::kChunkBytes / 3 * 4 + 6);
    sessions.dropIdle(start + idle);
    EXPECT_EQ(sessions.open(), 1u);
    EXPECT_THROW(sessions.next(first, 0, start + idle), BadRequest);
    sessions.next(later, WriteSessions::kChunkBytes, start + idle);
    EXPECT_EQ(sessions.open(), 0u) << "the last chunk ends its read";

    // One more than may be open ends the one idle longest.
    std::vector<std::uint64_t> open;
    for (std::size_t n = 0; n <= WriteSessions::kMostOpen; ++n) {
        open.push_back(sessions.begin({'1'}, start + std::chrono::seconds(n)));
    }
    EXPECT_EQ(sessions.open(), WriteSessions::kMostOpen);
    EXPECT_THROW(sessions.next(open.front(), 0, start), BadRequest);
    EXPECT_EQ(sessions.next(open.back(), 0, start), R"("MQ==")");
}

// The limit spans both kinds: while either dialog is open, a request for the same or the other
// kind fails at once and shows nothing.
TEST_F(DispatcherTest, ShowsOneDialogAtATime) {
    const std::string save = R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})";
    const std::string open = R"({"module":"Dialog","command":"openDialog","args":{"options":{}}})";
    auto& first = send(save);
    expectFailure(send(save), "a dialog is already open");
    expectFailure(send(open), "a dialog is already open");
    EXPECT_EQ(dialog_.shown.size() + openDialog_.shown.size(), 1u);
    // A cancel ends the dialog like a choice does, so the next one may open.
    dialog_.close(std::nullopt);
    expectResult(first, "null");

    auto& second = send(open);
    expectFailure(send(save), "a dialog is already open");
    // A dialog gone without an answer frees the way as well.
    openDialog_.waiting.clear();
    expectFailure(second, "the host dropped the request without answering it");
    // Left open as the test ends. Its late failure still has a list to go to, since replies_ is
    // destroyed after the dialogs.
    send(save);
    // Two in all: the very first and this one. The refused requests never reached the dialog.
    EXPECT_EQ(dialog_.shown.size(), 2u);
}

// A read-only profile: the load still offers the draft, and says why no
// draft will be kept, in a draft of its own when none is stored; so it tells
// once of the copies the start's mending kept aside.
TEST(DraftNotKept, TheLoadSaysWhyDraftsCannotBeKeptAndWhatWasRecovered) {
    WriteScope scope;
    ScriptedSaveDialog saveDialog;
    ScriptedOpenDialog openDialog;
    HeldPrintDialog printDialog;
    InlineBackground background;
    ReadQueue reads{background, 2};
    std::string folder = (fs::temp_directory_path() / "markhaven-notkept-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    DraftStatus draftStatus;
    const std::string stored = R"({"records":[["1","90"]],"changedAt":5,"exported":false})";
    const std::vector<RecoveredCopy> recovered = {{"/home/t/成绩.csv", "/home/t/成绩.r.csv"}};
    const std::string told =
        R"("recovered":[{"copy":"/home/t/成绩.r.csv","path":"/home/t/成绩.csv"}])";
    const struct {
        std::optional<std::string> problem;
        bool draftStored;
        std::vector<RecoveredCopy> recovered;
        std::string answer;
    } cases[] = {
        {std::nullopt, false, {}, "null"},
        {std::nullopt, true, {}, R"({"changedAt":5,"exported":false,"records":[["1","90"]]})"},
        {"read-only",
         false,
         {},
         R"({"changedAt":0,"exported":true,"notKept":"read-only","records":[]})"},
        {"read-only",
         true,
         {},
         R"({"changedAt":5,"exported":false,"notKept":"read-only","records":[["1","90"]]})"},
        {std::nullopt, false, recovered,
         R"({"changedAt":0,"exported":true,"records":[],)" + told + "}"},
        {"read-only", true, recovered,
         R"({"changedAt":5,"exported":false,"notKept":"read-only","records":[["1","90"]],)" + told +
             "}"},
    };
    for (const auto& [problem, draftStored, copies, answer] : cases) {
        auto mended = std::make_shared<RecoveredCopies>(true);
        mended->settle(copies);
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
                                    .printDialog = printDialog,
                                    .book = book,
                                    .draftStatus = draftStatus,
                                    .recovered = mended});
        std::vector<Reply> replies;
        for (int load = 0; load < 2; ++load) {
            dispatcher.dispatch(R"({"module":"Draft","command":"load","args":{}})",
                                Responder([&](Reply reply) { replies.push_back(reply); }));
        }
        ASSERT_EQ(replies.size(), 2u);
        auto found = nlohmann::json::parse(replies[0].text);
        if (found.is_object()) {
            found.erase("test");
        }
        EXPECT_EQ(found.dump(), answer);
        // The copies are told once.
        EXPECT_EQ(replies[1].text.find("recovered"), std::string::npos) << replies[1].text;
    }
    fs::remove_all(folder);
}

// Keeps the work handed to it until the test lets it run, in any order.
class DeferredBackground : public Background {
  public:
    // Only queues the pair, so nothing happens until a test calls finish.
    void run(Task work, Task done) override {
        tasks.emplace_back(std::move(work), std::move(done));
    }
    void finish(std::size_t index) {
        // The pair is moved out and erased before it runs, because the follow-up may queue new
        // work and so change the vector.
        auto [work, done] = std::move(tasks.at(index));
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
        work();
        // Lets go of what the work captured before the follow-up runs, the same order
        // ThreadedBackground keeps.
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
    HeldPrintDialog printDialog;
    DeferredBackground background;
    ProfileBook book{"/nonexistent/profile", std::nullopt};
    DraftStatus draftStatus;
    ReadQueue reads{background, 2};
    BoundDispatcher dispatcher(
        {scope, saveDialog, background, reads, openDialog, printDialog, book, draftStatus});
    const auto sendNamed = [&](const std::string& name, std::string request) {
        dispatcher.dispatch(std::move(request),
                            Responder([&answered, name](Reply) { answered.push_back(name); }));
    };
    const std::string bytes = base64JsonString(std::vector<std::uint8_t>(100000, 'x'));
    sendNamed("large",
              R"({"module":"Fs","command":"writeFile","args":{"path":"/a.csv","contents":)" +
                  bytes + "}}");
    sendNamed("small",
              R"({"module":"Fs","command":"writeFile","args":{"path":"/b.csv","contents":""}})");
    sendNamed("dialog", R"({"module":"Dialog","command":"saveDialog","args":{"options":{}}})");
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(saveDialog.shown.empty());
    ASSERT_EQ(background.tasks.size(), 1u) << "only the large request is read away";

    background.finish(0);
    EXPECT_EQ(answered, (std::vector<std::string>{"large", "small"}));
    EXPECT_EQ(saveDialog.shown.size(), 1u);
}

TEST(Responder, AnswersExactlyOnce) {
    std::vector<Reply> replies;
    Responder responder([&](Reply r) { replies.push_back(r); });
    responder.succeed(nlohmann::json("/home/t/a.csv"));
    // A second answer is a programming error and throws, and the count below shows that it did not
    // reach the receiver.
    EXPECT_THROW(responder.fail("again"), std::logic_error);
    ASSERT_EQ(replies.size(), 1u);
    // The text of a reply is JSON, so a string result carries its quotes.
    EXPECT_EQ(replies[0].text, "\"/home/t/a.csv\"");
}

TEST(Responder, FailsAResultThatIsNotValidUtf8) {
    std::vector<Reply> replies;
    // JSON text cannot hold these bytes, so the success is turned into a failure. The page still
    // gets its one answer rather than none.
    Responder([&](Reply r) {
        replies.push_back(r);
    }).succeed(nlohmann::json("/home/t/\xe9t\xe9.csv"));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_EQ(replies[0].text, "the answer contains text that is not valid UTF-8");
}

}  // namespace
}  // namespace markhaven::services
