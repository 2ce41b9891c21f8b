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
#include "held_background.hpp"
#include "inline_background.hpp"
#include "posted_tasks.hpp"
#include "services/dispatcher.hpp"
#include "services/page_contracts.hpp"
#include "test_files.hpp"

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

std::string draftRequest(const std::string& command, const std::string& args) {
    return R"({"module":"Draft","command":")" + command + R"(","args":)" + args + "}";
}

std::string keepDraftRequest(const std::string& draft) {
    return draftRequest("keep", R"({"draft":)" + draft + "}");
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

    const fs::path root_ = makeTemporaryFolder("markhaven-draft");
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
    ReadQueue reads_{background_, 2};
    BoundDispatcher dispatcher_{
        {scope_, dialog_, background_, reads_, openDialog_, store_, status_}};
};

TEST_F(DraftTest, AKeptDraftIsLoadedBack) {
    expectResult(draftRequest("load", "{}"), "null");
    EXPECT_FALSE(fs::exists(profile_)) << "a load made the profile folder";

    expectResult(keepDraftRequest(kDraft), "null");
    EXPECT_EQ(contentsOf(draftFile_), kDraft + "\n");
    EXPECT_EQ(modeOf(draftFile_), 0600u);
    EXPECT_EQ(modeOf(profile_), 0700u);
    EXPECT_EQ(modeOf(profile_.parent_path()), 0700u);
    expectResult(draftRequest("load", "{}"), kDraft);

    // Texts of 64 bytes (21 three-byte characters and a digit) are taken.
    std::string chinese;
    for (int i = 0; i < 21; ++i) {
        chinese += "分";
    }
    const std::string replacing =
        R"({"records":[[")" + chinese + R"(1","100"]],"changedAt":1.5,"exported":true,"x":[1]})";
    expectResult(keepDraftRequest(replacing), "null");
    EXPECT_EQ(contentsOf(draftFile_), R"({"records":[[")" + chinese +
                                          R"(1","100"]],"changedAt":1.5,"exported":true})"
                                          "\n");
    EXPECT_EQ(namesIn(profile_), std::set<std::string>{"draft.json"}) << "a stray temporary file";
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
        expectFailure(draftRequest("load", "{}"), "the draft could not be read (" + reason +
                                                      ") and was set aside as " + expected);
        EXPECT_EQ(contentsOf(expected), bytes);
        EXPECT_FALSE(fs::exists(draftFile_));
        expectResult(draftRequest("load", "{}"), "null");
    }
    EXPECT_EQ(namesIn(profile_).size(), std::size(cases));
}

TEST_F(DraftTest, ADraftThatCannotBeReadIsSetAsideToo) {
    fs::create_directories(draftFile_ / "inside");
    const std::string aside = draftFile_.string() + ".corrupt-20251214T081320";
    expectFailure(draftRequest("load", "{}"),
                  "the draft could not be read (Is a directory (os error 21)) and was set aside "
                  "as " +
                      aside);
    EXPECT_TRUE(fs::exists(fs::path(aside) / "inside"));
    expectResult(draftRequest("load", "{}"), "null");
}

TEST_F(DraftTest, DiscardRemovesTheDraft) {
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(draftRequest("discard", "{}"), "null");
    EXPECT_FALSE(fs::exists(draftFile_));
    expectResult(draftRequest("load", "{}"), "null");
    expectResult(R"({"module":"Draft","command":"discard"})", "null");
}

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
    EXPECT_FALSE(fs::exists(draftFile_));

    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(changeRequest(1, R"([[1,1,[["5","70"]]],[3,0,[["9","60"],["8","50"]]]])"), "null");
    const std::string changed =
        R"({"records":[["3","85.5"],["5","70"],["7","1e+21"],["9","60"],["8","50"]],)"
        R"("changedAt":2,"exported":false})"
        "\n";
    EXPECT_EQ(contentsOf(draftFile_), changed);
    EXPECT_TRUE(status_.unexported());

    // Changes that do not follow, or do not fit, leave the draft as it was.
    expectFailure(changeRequest(1, R"([[0,1,[]]])"), notFollowing);
    expectFailure(changeRequest(3, R"([[0,1,[]]])"), notFollowing);
    expectFailure(changeRequest(2, R"([[0,1,[]],[4,1,[]]])"),
                  "change 1 does not fit the draft kept last");
    expectFailure(changeRequest(2, R"([[6,0,[]]])"), "change 0 does not fit the draft kept last");
    EXPECT_EQ(contentsOf(draftFile_), changed);

    expectResult(changeRequest(2, R"([[0,5,[]]])", true), "null");
    EXPECT_EQ(contentsOf(draftFile_), R"({"records":[],"changedAt":2,"exported":true})"
                                      "\n");
    EXPECT_FALSE(status_.unexported());

    // After a discard or a set-aside only a whole keep is taken.
    expectResult(draftRequest("discard", "{}"), "null");
    expectFailure(changeRequest(3, "[]"), notFollowing);
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(draftRequest("setAside", "{}"), "null");
    expectFailure(changeRequest(1, "[]"), notFollowing);
    expectResult(keepDraftRequest(kDraft), "null");
    expectResult(changeRequest(1, R"([[3,0,[["1","1"]]]])"), "null");
    expectResult(draftRequest("load", "{}"),
                 R"({"records":[["3","85.5"],["12","-0"],["7","1e+21"],)"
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
    EXPECT_EQ(contentsOf(draftFile_), kept + "\n");
    expectResult(changeRequest(1, R"([[1,1,[["2","85"]]],[3,0,[["4",)" + deferred + "]]]]"),
                 "null");
    const std::string changed = R"({"records":[["1","90"],["2","85"],["3",)" + exempt +
                                R"(],["4",)" + deferred + R"(]],"changedAt":2,"exported":false})";
    EXPECT_EQ(contentsOf(draftFile_), changed + "\n");
    expectResult(draftRequest("load", "{}"), changed);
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
    EXPECT_EQ(contentsOf(draftFile_), kDraft + "\n") << "a refused change was written";
    // No refused change counted as a version.
    expectResult(changeRequest(1, "[]"), "null");
}

// What a broken disk, another program or an attacker may leave in the draft's
// place is refused before it is read, and set aside like any other bad draft.
TEST_F(DraftTest, ADraftThatCouldHangOrCrashIsSetAsideWithoutBeingReadWhole) {
    std::string deep = "0";
    for (int i = 0; i < 100000; ++i) {
        deep = "[" + deep;
    }
    deep += std::string(100000, ']');
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string reason;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
         "it is not a regular file"},
        {"a link to an endless device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"a file over 16 MiB",
         [](const fs::path& file) {
             put(file, "");
             fs::resize_file(file, 17 << 20);
         },
         "it is larger than 16 MiB"},
        {"a draft with a member nested 100,000 deep",
         [&deep](const fs::path& file) {
             put(file, R"({"records":[],"changedAt":1,"exported":false,"x":)" + deep + "}");
         },
         "it is nested deeper than 32 levels"},
    };
    fs::create_directories(profile_);
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(profile_)) {
            fs::remove(entry.path());
        }
        make(draftFile_);
        const std::string aside = draftFile_.string() + ".corrupt-20251214T081320";
        expectFailure(draftRequest("load", "{}"),
                      "the draft could not be read (" + reason + ") and was set aside as " + aside);
        EXPECT_FALSE(fs::exists(fs::symlink_status(draftFile_)));
        expectResult(draftRequest("load", "{}"), "null");
    }
}

// The limit counts the levels inside the draft's own object: a member nested
// 32 deep is read, one nested 33 deep sets the draft aside.
TEST_F(DraftTest, ADraftWithAMemberNested32DeepIsReadAnd33DeepIsSetAside) {
    const auto nestedDraft = [](int arrays) {
        return R"({"records":[],"changedAt":1,"exported":false,"x":)" + std::string(arrays, '[') +
               std::string(arrays, ']') + "}";
    };
    fs::create_directories(profile_);
    put(draftFile_, nestedDraft(32));
    expectResult(draftRequest("load", "{}"), R"({"records":[],"changedAt":1,"exported":false})");

    put(draftFile_, nestedDraft(33));
    expectFailure(draftRequest("load", "{}"),
                  "the draft could not be read (it is nested deeper than 32 levels) and was "
                  "set aside as " +
                      draftFile_.string() + ".corrupt-20251214T081320");
}

TEST_F(DraftTest, ALoadAnswersTheDraftsOwnMembersOnly) {
    fs::create_directories(profile_);
    put(draftFile_, R"({"x":{"y":[1,2]},"records":[["1","2"]],"changedAt":5,"exported":true})");
    expectResult(draftRequest("load", "{}"),
                 R"({"records":[["1","2"]],"changedAt":5,"exported":true})");
}

// 替换 puts an opened file's scores, exported, in place of typed ones: those
// are kept aside first, offered by the next start, and gone once the page chose.
TEST_F(DraftTest, ScoresReplacedByAnOpenedFileAreKeptAsideAndOfferedNextTime) {
    const std::string typed =
        R"({"records":[["1","90"],["2","80"]],"changedAt":1,"exported":false})";
    const std::string opened = R"({"records":[["7","60"]],"changedAt":2,"exported":true})";
    const std::string aside = draftFile_.string() + ".replaced-20251214T081320";

    expectResult(draftRequest("setAside", "{}"), "null");  // nothing to keep yet
    expectResult(keepDraftRequest(opened), "null");
    expectResult(draftRequest("setAside", "{}"), "null");  // exported: nothing to keep
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_FALSE(store_.holdsKeptAside());

    expectResult(keepDraftRequest(typed), "null");
    expectResult(draftRequest("setAside", "{}"), "null");
    EXPECT_EQ(contentsOf(aside), typed + "\n");
    EXPECT_TRUE(store_.holdsKeptAside()) << "closing would not ask about the typed scores";
    expectResult(keepDraftRequest(opened), "null");

    // The next start.
    DraftStore nextStart(profile_.string());
    nextStart.removeStrayFiles();
    EXPECT_TRUE(nextStart.holdsKeptAside());
    EXPECT_EQ(nextStart.load().draftText, typed) << "the typed scores were not offered";
    EXPECT_TRUE(nextStart.holdsKeptAside());
    // 恢复: the page keeps them again, and the copy aside has done its work.
    EXPECT_EQ(nextStart.keep(nextStart.nextChange(), typed + "\n"), std::nullopt);
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_FALSE(nextStart.holdsKeptAside());
    EXPECT_EQ(nextStart.load().draftText, typed);

    // 丢弃 after an offer removes the copy too.
    EXPECT_EQ(nextStart.keepAside(nextStart.nextChange()), std::nullopt);
    EXPECT_EQ(nextStart.load().draftText, typed);
    EXPECT_EQ(nextStart.discard(nextStart.nextChange()), std::nullopt);
    EXPECT_EQ(namesIn(profile_), std::set<std::string>{});
}

TEST_F(DraftTest, ADraftTooLargeToBeReadBackIsNotKept) {
    expectResult(keepDraftRequest(kDraft), "null");
    std::string large = R"({"records":[)";
    for (int i = 0; i < 1000000; ++i) {
        large += (i == 0 ? "[\"" : ",[\"") + std::to_string(i + 1) + "\",\"85.5\"]";
    }
    large += R"(],"changedAt":1,"exported":false})";
    expectFailure(keepDraftRequest(large), "the draft could not be kept: " + draftFile_.string() +
                                               ": it is larger than 16 MiB");
    EXPECT_EQ(contentsOf(draftFile_), kDraft + "\n") << "the draft it would read back was lost";
}

TEST_F(DraftTest, AKeepMakesAnOpenProfileFolderPrivate) {
    fs::create_directories(profile_);
    fs::permissions(profile_, fs::perms(0755));
    expectResult(keepDraftRequest(kDraft), "null");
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
    expectFailure(keepDraftRequest(kDraft), "the draft could not be kept: " + draftFile_.string() +
                                                ": Not a directory (os error 20)");
}

TEST_F(DraftTest, TheCloseGuardKnowsWhetherScoresAreUnexported) {
    const std::string one = R"([["1","90"]])";
    const auto keep = [&](const std::string& records, bool exported) {
        return keepDraftRequest(R"({"records":)" + records + R"(,"changedAt":1,"exported":)" +
                                (exported ? "true" : "false") + "}");
    };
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
        send(text);
        EXPECT_EQ(status_.unexported(), unexported) << "after " << text;
    }
}

TEST_F(DraftTest, AnOlderChangeFinishingLateIsSkipped) {
    HeldBackground held;
    ReadQueue reads{held, 2};
    BoundDispatcher dispatcher({scope_, dialog_, held, reads, openDialog_, store_, status_});
    std::vector<Reply> replies;
    const auto sendHeld = [&](const std::string& text) {
        dispatcher.dispatch(text, Responder([&](Reply reply) { replies.push_back(reply); }));
    };
    const std::string older = R"({"records":[["1","90"]],"changedAt":1,"exported":false})";
    const std::string newer = R"({"records":[["1","95"]],"changedAt":2,"exported":false})";

    sendHeld(keepDraftRequest(older));
    sendHeld(keepDraftRequest(newer));
    held.runNewestFirst();
    EXPECT_EQ(contentsOf(draftFile_), newer + "\n");

    sendHeld(keepDraftRequest(older));
    sendHeld(draftRequest("discard", "{}"));
    held.runNewestFirst();
    EXPECT_FALSE(fs::exists(draftFile_)) << "an earlier keep undid the discard";

    sendHeld(draftRequest("discard", "{}"));
    sendHeld(keepDraftRequest(newer));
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
            ReadQueue reads{threads, 2};
            BoundDispatcher dispatcher(
                {scope_, dialog_, threads, reads, openDialog_, store_, status_});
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
    EXPECT_EQ(contentsOf(draftFile_), R"({"records":[["1","90"]],"changedAt":)" +
                                          std::to_string(kKeeps) +
                                          R"(,"exported":false})"
                                          "\n");
    EXPECT_EQ(namesIn(profile_), std::set<std::string>{"draft.json"});

    keeps.push_back(draftRequest("discard", "{}"));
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
