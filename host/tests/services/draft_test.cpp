#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bound_dispatcher.hpp"
#include "contracts/page_contracts.hpp"
#include "held_background.hpp"
#include "held_print_dialog.hpp"
#include "inline_background.hpp"
#include "posted_tasks.hpp"
#include "protocol/dispatcher.hpp"
#include "storage/draft_store.hpp"
#include "test_files.hpp"
#include "unasked_dialogs.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// Both parts are spliced in unescaped, so args must already be JSON text. With "load" and "{}" the
// result is {"module":"Draft","command":"load","args":{}}.
std::string draftRequest(const std::string& command, const std::string& args) {
    return R"({"module":"Draft","command":")" + command + R"(","args":)" + args + "}";
}

// Wraps the draft once more: "{}" becomes the args {"draft":{}}. The draft text goes in as it is,
// which lets tests pass malformed members.
std::string keepDraftRequest(const std::string& draft) {
    return draftRequest("keep", R"({"draft":)" + draft + "}");
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the function returns and a following load sees all the bytes. The folder must exist already; a
// failed open goes unreported here.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Scores such as "-0" and "1e+21" are texts that would be likely to change if they were parsed as
// numbers and printed again. The members stand in the order and spacing in which the store writes
// them, so tests can compare this text byte for byte.
const std::string kDraft =
    R"({"records":[["3","85.5"],["12","-0"],["7","1e+21"]],"changedAt":1765700000000,)"
    R"("exported":false})";

std::string draftOfAnswer(const std::string& text) {
    const auto answer = nlohmann::json::parse(text);
    if (answer.is_null()) {
        return "null";
    }
    return R"({"records":)" + answer["records"].dump() + R"(,"changedAt":)" +
           answer["changedAt"].dump() + R"(,"exported":)" + answer["exported"].dump() + "}";
}

class DraftTest : public testing::Test {
  protected:
    DraftTest() {
        // The set-aside files are named after the local time.
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ value before any local time is worked out.
        tzset();
    }
    ~DraftTest() override { fs::remove_all(root_); }

    // Expects exactly one reply by the time dispatch returns. The callback writes to a local
    // vector by reference, so this works only with a background that answers within the call. The
    // made-up failure avoids indexing an empty vector when no reply came.
    Reply send(const std::string& text) {
        std::vector<Reply> replies;
        dispatcher_.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
        EXPECT_EQ(replies.size(), 1u) << text;
        return replies.empty() ? Reply{false, "no answer"} : replies[0];
    }

    // Checks success as well as text, since a failure also carries its message in reply.text.
    void expectResult(const std::string& text, const std::string& result) {
        const Reply reply = send(text);
        EXPECT_TRUE(reply.succeeded) << text << ": " << reply.text;
        EXPECT_EQ(reply.text, result) << text;
    }

    // The load's answer as the old draft file held it: its three members.
    std::string loaded() {
        const Reply reply = send(draftRequest("load", "{}"));
        EXPECT_TRUE(reply.succeeded) << reply.text;
        return reply.succeeded ? draftOfAnswer(reply.text) : reply.text;
    }

    void expectFailure(const std::string& text, const std::string& failure) {
        const Reply reply = send(text);
        EXPECT_FALSE(reply.succeeded) << text;
        EXPECT_EQ(reply.text, failure) << text;
    }

    const fs::path root_ = makeTemporaryFolder("markhaven-draft");
    // Below folders that do not exist yet, as on a first run.
    const fs::path profile_ = root_ / "data" / "org.markhaven.Markhaven";
    const fs::path draftFile_ = profile_ / "draft.json";
    const fs::path bookFile_ = profile_ / "markhaven.sqlite";
    std::time_t now_ = 1765700000;
    ProfileBook store_{profile_.string(), std::nullopt, [this] { return now_; }};
    DraftStatus status_;
    WriteScope scope_;
    NoSaveDialog dialog_;
    NoOpenDialog openDialog_;
    HeldPrintDialog printDialog_;
    InlineBackground background_;
    ReadQueue reads_{background_, 2};
    BoundDispatcher dispatcher_{
        {scope_, dialog_, background_, reads_, openDialog_, printDialog_, store_, status_}};
};

TEST_F(DraftTest, AKeptDraftIsLoadedBack) {
    expectResult(draftRequest("load", "{}"), "null");

    expectResult(keepDraftRequest(kDraft), "null");
    EXPECT_EQ(modeOf(bookFile_), 0600u);
    EXPECT_EQ(modeOf(profile_), 0700u);
    EXPECT_EQ(modeOf(profile_.parent_path()), 0700u);
    EXPECT_EQ(loaded(), kDraft);

    // Texts of 64 bytes (21 three-byte characters and a digit) are taken.
    std::string chinese;
    for (int i = 0; i < 21; ++i) {
        chinese += "分";
    }
    const std::string replacing =
        R"({"records":[[")" + chinese + R"(1","100"]],"changedAt":1.5,"exported":true,"x":[1]})";
    expectResult(keepDraftRequest(replacing), "null");
    EXPECT_EQ(loaded(),
              R"({"records":[[")" + chinese + R"(1","100"]],"changedAt":1.5,"exported":true})");
    // The status words of an absent student travel as the score's text.
    const std::string absent =
        R"({"records":[["1","缺考"],["2","免考"],["3","缓考"]],"changedAt":2,"exported":false})";
    expectResult(keepDraftRequest(absent), "null");
    EXPECT_EQ(loaded(), absent);
    // A start finds the test shown last.
    ProfileBook again(profile_.string(), std::nullopt);
    EXPECT_EQ(again.book().load().scores->records.size(), 3u);
}

TEST_F(DraftTest, RefusesWhatIsNotADraftWithTheReason) {
    const std::string valid = R"("changedAt":1,"exported":false)";
    const auto withRecords = [&](const std::string& records) {
        return keepDraftRequest(R"({"records":)" + records + "," + valid + "}");
    };
    const struct {
        std::string request;
        std::string failure;
    } cases[] = {
        {draftRequest("keep", "{}"), "missing argument: draft"},
        {draftRequest("keep", R"({"draft":null})"), "missing argument: draft"},
        {draftRequest("keep", R"({"draft":[]})"), "argument draft must be an object"},
        {keepDraftRequest("{" + valid + "}"), "the draft is not valid: records is missing"},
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
        {keepDraftRequest(R"({"records":[],"exported":false})"),
         "the draft is not valid: changedAt is missing"},
        // A page's NaN and Infinity travel as null.
        {keepDraftRequest(R"({"records":[],"changedAt":null,"exported":false})"),
         "the draft is not valid: changedAt must be a finite number"},
        {keepDraftRequest(R"({"records":[],"changedAt":"Infinity","exported":false})"),
         "the draft is not valid: changedAt must be a finite number"},
        {keepDraftRequest(R"({"records":[],"changedAt":1})"),
         "the draft is not valid: exported is missing"},
        {keepDraftRequest(R"({"records":[],"changedAt":1,"exported":"false"})"),
         "the draft is not valid: exported must be true or false"},
        {keepDraftRequest(R"({"records":[],"changedAt":1,"exported":0})"),
         "the draft is not valid: exported must be true or false"},
        // The draft has one place; no request can name another.
        {draftRequest("keep", R"({"draft":)" + kDraft + R"(,"path":"/tmp/draft.json"})"),
         "unknown argument: path"},
        {draftRequest("load", R"({"path":"/etc/passwd"})"), "unknown argument: path"},
        {draftRequest("discard", R"({"path":"/home/t/scores.csv"})"), "unknown argument: path"},
        {draftRequest("rename", "{}"), "unknown command of module Draft: rename"},
    };
    for (const auto& [text, failure] : cases) {
        expectFailure(text, failure);
    }
    EXPECT_EQ(loaded(), "null") << "a refused request wrote";
    EXPECT_FALSE(status_.unexported()) << "a refused keep counted";
}

TEST_F(DraftTest, DiscardRemovesTheDraft) {
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(draftRequest("discard", "{}"), "null");
    EXPECT_EQ(loaded(), "null");
    expectResult(R"({"module":"Draft","command":"discard"})", "null");
    // What 丢弃 removed is kept as a version of the test.
    const auto versions = store_.book().versions(*store_.book().contents().current);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].reason, "discarded");
    EXPECT_EQ(versions[0].count, 3);
}

// Builds a change whose changedAt is 2 throughout. The changes are spliced in as raw JSON, each as
// [at, removed, added records].
std::string changeRequest(int version, const std::string& changes, bool exported = false) {
    return draftRequest("change", R"({"version":)" + std::to_string(version) + R"(,"changes":)" +
                                      changes + R"(,"changedAt":2,"exported":)" +
                                      (exported ? "true" : "false") + "}");
}

// The page sends what changed since the draft kept last; the file is the
// whole draft, as a keep writes it.
TEST_F(DraftTest, ChangesApplyToTheDraftKeptLastAndTheWholeDraftIsWritten) {
    const std::string notFollowing = "the changes do not follow the draft kept last";
    expectFailure(changeRequest(1, "[]"), notFollowing);

    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(changeRequest(1, R"([[1,1,[["5","70"]]],[3,0,[["9","60"],["8","50"]]]])"), "null");
    const std::string changed =
        R"({"records":[["3","85.5"],["5","70"],["7","1e+21"],["9","60"],["8","50"]],)"
        R"("changedAt":2,"exported":false})";
    EXPECT_EQ(loaded(), changed);
    EXPECT_TRUE(status_.unexported());

    // Changes that do not follow, or do not fit, leave the draft as it was.
    expectFailure(changeRequest(1, R"([[0,1,[]]])"), notFollowing);
    expectFailure(changeRequest(3, R"([[0,1,[]]])"), notFollowing);
    expectFailure(changeRequest(2, R"([[0,1,[]],[4,1,[]]])"),
                  "change 1 does not fit the draft kept last");
    expectFailure(changeRequest(2, R"([[6,0,[]]])"), "change 0 does not fit the draft kept last");
    EXPECT_EQ(loaded(), changed);

    expectResult(changeRequest(2, R"([[0,5,[]]])", true), "null");
    EXPECT_EQ(loaded(), "null");
    EXPECT_FALSE(status_.unexported());

    // After a discard or a set-aside only a whole keep is taken.
    expectResult(draftRequest("discard", "{}"), "null");
    expectFailure(changeRequest(3, "[]"), notFollowing);
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(draftRequest("setAside", "{}"), "null");
    expectFailure(changeRequest(1, "[]"), notFollowing);
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(changeRequest(1, R"([[3,0,[["1","1"]]]])"), "null");
    EXPECT_EQ(loaded(), R"({"records":[["3","85.5"],["12","-0"],["7","1e+21"],)"
                        R"(["1","1"]],"changedAt":2,"exported":false})");
}

// A student without a score has the status word as the score text; the
// draft keeps it as the page sent it, in a keep and in a change alike.
TEST_F(DraftTest, StatusWordsInPlaceOfScoresAreKeptAndLoadedBack) {
    const auto quoted = [](std::string_view word) { return "\"" + std::string(word) + "\""; };
    const std::string absent = quoted(contracts::absentStatusAbsent);
    const std::string exempt = quoted(contracts::absentStatusExempt);
    const std::string deferred = quoted(contracts::absentStatusDeferred);
    const std::string kept = R"({"records":[["1","90"],["2",)" + absent + R"(],["3",)" + exempt +
                             R"(]],"changedAt":1,"exported":false})";
    expectResult(keepDraftRequest(kept), "null");
    EXPECT_EQ(loaded(), kept);
    expectResult(changeRequest(1, R"([[1,1,[["2","85"]]],[3,0,[["4",)" + deferred + "]]]]"),
                 "null");
    const std::string changed = R"({"records":[["1","90"],["2","85"],["3",)" + exempt +
                                R"(],["4",)" + deferred + R"(]],"changedAt":2,"exported":false})";
    EXPECT_EQ(loaded(), changed);
    EXPECT_TRUE(status_.unexported());
}

TEST_F(DraftTest, RefusesChangesThatAreNotADraftsWithTheReason) {
    expectResult(keepDraftRequest(kDraft), "null");
    const std::string shape = "] must be [at, removed, [[number, score], …]]";
    const struct {
        std::string request;
        std::string failure;
    } cases[] = {
        {draftRequest("change", "{}"), "missing argument: version"},
        {draftRequest("change", R"({"version":0,"changes":[]})"),
         "argument version must be a whole number from 1"},
        {draftRequest("change", R"({"version":"1","changes":[]})"),
         "argument version must be a whole number from 1"},
        {draftRequest("change", R"({"version":1.5,"changes":[]})"),
         "argument version must be a whole number from 1"},
        {draftRequest("change", R"({"version":1})"), "missing argument: changes"},
        {changeRequest(1, "{}"), "argument changes must be a list"},
        {changeRequest(1, "[[0,0]]"), "argument changes[0" + shape},
        {changeRequest(1, R"([[0,0,[]],[-1,0,[]]])"), "argument changes[1" + shape},
        {changeRequest(1, R"([[0,"1",[]]])"), "argument changes[0" + shape},
        {changeRequest(1, R"([[0,0,{}]])"), "argument changes[0" + shape},
        {changeRequest(1, R"([[0,0,[]],[0,0,[["1",""]]]])"),
         "the draft is not valid: change 1: records[0][1] is empty"},
        {changeRequest(1, R"([[0,0,[["1"]]]])"),
         "the draft is not valid: change 0: records[0] must be a pair of texts [number, score]"},
        {draftRequest("change", R"({"version":1,"changes":[],"exported":false})"),
         "the draft is not valid: changedAt is missing"},
        {draftRequest("change", R"({"version":1,"changes":[],"changedAt":1,"exported":0})"),
         "the draft is not valid: exported must be true or false"},
        {draftRequest("change", R"({"version":1,"changes":[],"changedAt":1,"exported":false,)"
                                R"("records":[]})"),
         "unknown argument: records"},
    };
    for (const auto& [text, failure] : cases) {
        expectFailure(text, failure);
    }
    EXPECT_EQ(loaded(), kDraft) << "a refused change was made";
    // No refused change counted as a version.
    expectResult(changeRequest(1, "[]"), "null");
}

// 替换 puts an opened file's scores, exported, in place of typed ones: those
// are kept aside first, offered by the next start, and gone once the page chose.
TEST_F(DraftTest, ScoresReplacedByAnOpenedFileAreKeptAsideAndOfferedNextTime) {
    const std::string typed =
        R"({"records":[["1","90"],["2","80"]],"changedAt":1,"exported":false})";
    const std::string opened = R"({"records":[["7","60"]],"changedAt":2,"exported":true})";

    expectResult(draftRequest("setAside", "{}"), "null");  // nothing to keep yet
    expectResult(keepDraftRequest(opened), "null");
    expectResult(draftRequest("setAside", "{}"), "null");  // exported: nothing to offer
    EXPECT_FALSE(store_.holdsKeptAside());

    expectResult(keepDraftRequest(typed), "null");
    expectResult(draftRequest("setAside", "{}"), "null");
    EXPECT_TRUE(store_.holdsKeptAside()) << "closing would not ask about the typed scores";
    expectResult(keepDraftRequest(opened), "null");

    // The next start offers the typed scores; 恢复 keeps them again.
    ProfileBook nextStart(profile_.string(), std::nullopt);
    nextStart.book();  // the start opens it on a worker
    EXPECT_TRUE(nextStart.holdsKeptAside());
    const auto offer = nextStart.book().load();
    ASSERT_TRUE(offer.scores);
    EXPECT_EQ(offer.scores->records.size(), 2u);
    EXPECT_TRUE(nextStart.holdsKeptAside());
    nextStart.book().keep(nextStart.nextChange(), *offer.scores);
    EXPECT_FALSE(nextStart.holdsKeptAside());
    EXPECT_EQ(nextStart.book().load().scores->records, offer.scores->records);
}

TEST_F(DraftTest, AKeepMakesAnOpenProfileFolderPrivate) {
    fs::create_directories(profile_);
    fs::permissions(profile_, fs::perms(0755));
    expectResult(keepDraftRequest(kDraft), "null");
    EXPECT_EQ(modeOf(profile_), 0700u);
    EXPECT_EQ(modeOf(bookFile_), 0600u);
}

TEST_F(DraftTest, TemporariesOfKilledKeepsAreRemovedAtStartAndNothingElse) {
    fs::create_directories(profile_);
    for (const char* name : {".markhaven-abcd1234", ".draft.json-Ab12Cd", "draft.json",
                             "draft.json.corrupt-20251214T101010", "instance.lock"}) {
        put(profile_ / name, "x");
    }
    EXPECT_EQ(DraftStore(profile_.string()).removeStrayFiles(), 2);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(profile_)) {
        left.insert(entry.path().filename());
    }
    EXPECT_EQ(left, (std::set<std::string>{"draft.json", "draft.json.corrupt-20251214T101010",
                                           "instance.lock"}));
}

TEST_F(DraftTest, AKeepThatCannotBeWrittenSaysWhy) {
    put(root_ / "data", "a file where the data folder belongs");
    expectFailure(keepDraftRequest(kDraft),
                  "the draft could not be kept: the book could not be "
                  "kept: " +
                      profile_.string() + ": Not a directory (os error 20)");
}

TEST_F(DraftTest, TheCloseGuardKnowsWhetherScoresAreUnexported) {
    const std::string one = R"([["1","90"]])";
    const auto keep = [&](const std::string& records, bool exported) {
        return keepDraftRequest(R"({"records":)" + records + R"(,"changedAt":1,"exported":)" +
                                (exported ? "true" : "false") + "}");
    };
    // The steps run in order on one store and one status, so each result builds on the step
    // before. The keep with a path is refused: had it counted, its exported flag would have turned
    // the status to false.
    const struct {
        std::string request;
        bool unexported;
    } steps[] = {
        {keep(one, false), true},
        {keep(one, true), false},
        {keep(one, false), true},
        {draftRequest("discard", "{}"), false},
        {keep(one, false), true},
        {draftRequest("keep",
                      R"({"draft":{"records":[],"changedAt":1,"exported":true},"path":"/x"})"),
         true},
        // Every score deleted: nothing is left to export.
        {keep("[]", false), false},
    };
    EXPECT_FALSE(status_.unexported());
    for (const auto& [text, unexported] : steps) {
        // The reply is ignored because one of the steps is meant to fail.
        send(text);
        EXPECT_EQ(status_.unexported(), unexported) << "after " << text;
    }
}

TEST_F(DraftTest, AnOlderChangeFinishingLateIsSkipped) {
    HeldBackground held;
    ReadQueue reads{held, 2};
    BoundDispatcher dispatcher(
        {scope_, dialog_, held, reads, openDialog_, printDialog_, store_, status_});
    std::vector<Reply> replies;
    const auto sendHeld = [&](const std::string& text) {
        dispatcher.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
    };
    const std::string older = R"({"records":[["1","90"]],"changedAt":1,"exported":false})";
    const std::string newer = R"({"records":[["1","95"]],"changedAt":2,"exported":false})";

    sendHeld(keepDraftRequest(older));
    sendHeld(keepDraftRequest(newer));
    held.runNewestFirst();
    EXPECT_EQ(loaded(), newer);

    sendHeld(keepDraftRequest(older));
    sendHeld(draftRequest("discard", "{}"));
    held.runNewestFirst();
    EXPECT_EQ(loaded(), "null") << "an earlier keep undid the discard";

    sendHeld(draftRequest("discard", "{}"));
    sendHeld(keepDraftRequest(newer));
    held.runNewestFirst();
    EXPECT_EQ(loaded(), newer) << "an earlier discard removed a later keep";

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
            ReadQueue reads{threads, 2};
            BoundDispatcher dispatcher(
                {scope_, dialog_, threads, reads, openDialog_, printDialog_, store_, status_});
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
        return keepDraftRequest(R"({"records":[["1","90"]],"changedAt":)" + std::to_string(i) +
                                R"(,"exported":false})");
    };

    std::vector<std::string> keeps;
    for (int i = 1; i <= kKeeps; ++i) {
        keeps.push_back(keepNumber(i));
    }
    sendAll(keeps);
    EXPECT_EQ(loaded(), R"({"records":[["1","90"]],"changedAt":)" + std::to_string(kKeeps) +
                            R"(,"exported":false})");

    keeps.push_back(draftRequest("discard", "{}"));
    sendAll(keeps);
    EXPECT_EQ(loaded(), "null") << "an earlier keep undid the discard";

    ASSERT_EQ(replies.size(), 2 * kKeeps + 1);
    for (const Reply& reply : replies) {
        EXPECT_TRUE(reply.succeeded) << reply.text;
        EXPECT_EQ(reply.text, "null");
    }
}

}  // namespace
}  // namespace markhaven::services
