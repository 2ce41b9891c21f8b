#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/sqlite_handles.hpp"

namespace markhaven::storage {

// One line of a test as the page keeps it: the student number's text and the
// score's, or one of the status words (缺考, 免考, 缓考) in place of a score.
struct ScoreRecord {
    std::string number;
    std::string score;
    bool operator==(const ScoreRecord&) const = default;
};

// A test's scores as the score page works on them, in the page's order.
struct TestScores {
    std::vector<ScoreRecord> records;
    double changedAt = 0;
    bool exported = true;
};

struct TestHeading {
    std::string subject;
    std::string name;
    std::string date;
    std::optional<double> fullMark;
    std::optional<double> excellentLine;
    bool operator==(const TestHeading&) const = default;
};

struct TestSummary {
    std::int64_t id = 0;
    std::int64_t classId = 0;
    TestHeading heading;
    bool exported = true;
    std::int64_t count = 0;
    double changedAt = 0;
};

struct ClassSummary {
    std::int64_t id = 0;
    std::string name;
};

// The whole book at a glance: its classes, their tests, and the test shown.
struct BookContents {
    std::vector<ClassSummary> classes;
    std::vector<TestSummary> tests;
    std::optional<std::int64_t> current;
};

// What 替换 or 丢弃 replaced, kept to be brought back.
struct VersionSummary {
    std::int64_t id = 0;
    double keptAt = 0;
    std::string reason;
    std::int64_t count = 0;
    bool exported = true;
};

struct ClassRoll {
    std::vector<std::pair<std::string, std::string>> students;
    std::optional<std::string> source;
    std::optional<std::string> sheet;
};

// A test of a class's term: its heading and its records, absences as their
// status words.
struct TermTest {
    std::int64_t id = 0;
    TestHeading heading;
    std::vector<ScoreRecord> records;
};

// A class's term: its list and its tests in the order they were sat.
struct ClassTerm {
    ClassSummary group;
    std::vector<std::pair<std::string, std::string>> students;
    std::vector<TermTest> tests;
};

// How much a book holds.
struct BookTally {
    std::int64_t classes = 0;
    std::int64_t tests = 0;
};

// One change to the current test's records: at `at` (in the list as the
// splices before it left it), `removed` records go and `inserted` come in.
struct RecordSplice {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::vector<ScoreRecord> inserted;
};

// Why a version is kept.
inline constexpr std::string_view kReplacedReason = "replaced";
inline constexpr std::string_view kDiscardedReason = "discarded";
inline constexpr std::string_view kRestoredOverReason = "restored-over";
inline constexpr std::string_view kImportedReason = "imported";

// The term book: every class, its students, its tests and their scores, in
// one SQLite database. The score page works on one test at a time, the
// current one, which the draft's requests read and change. Every change is
// one transaction, made before it is answered; the methods are called on
// worker threads and take turns. Each throws BookError when SQLite fails.
class TermBook {
  public:
    // `now` answers the time in milliseconds since the epoch; `dayHeading`
    // the heading of a test named for the day, for a teacher who never names
    // one.
    using Now = std::function<double()>;
    using DayHeading = std::function<TestHeading()>;
    TermBook(Database database, Now now, DayHeading dayHeading);

    // What the page is offered as it opens: the current test's scores when it
    // holds unexported ones; else the newest version set aside at 替换 and not
    // yet offered, once (the next keep or discard settles it); else the
    // current test's scores, or nothing when there is no test.
    struct Offer {
        std::optional<TestScores> scores;
        std::optional<TestSummary> test;
    };
    Offer load();

    // Changes carry numbers in the order their requests arrived: one older
    // than the change already made is skipped (or refused), since that one
    // holds newer scores.

    // Replaces the current test's scores (a test named for the day is made
    // when there is none). The records are the whole list: version 0 for the
    // changes that follow.
    void keep(std::uint64_t change, const TestScores& scores);

    // Applies `splices` as `version`, which must follow the one held; answers
    // why not, leaving the test as it was, when they do not follow or fit.
    std::optional<std::string> apply(std::uint64_t change, std::uint64_t version,
                                     const std::vector<RecordSplice>& splices, double changedAt,
                                     bool exported);

    // 丢弃: the current test's scores become a version, and the test is empty.
    void discard(std::uint64_t change);

    // Before 替换: the scores become a version that the next start offers
    // while they hold unexported ones, and the test is empty.
    void setAside(std::uint64_t change);

    // Whether a version set aside at 替换 still waits to be offered: closing
    // asks about it. Safe from any thread.
    bool holdsKeptAside() const { return keptAside_; }

    // Whether the current test holds scores not exported. Safe from any thread.
    bool unexported() const { return unexported_; }

    BookContents contents();
    // A new test in the class (a new class named `className` when no class
    // is given), which becomes the current one.
    // Changes to the test shown before `change` (a keep still on its way) are
    // skipped once another test is shown.
    TestSummary newTest(std::uint64_t change, std::optional<std::int64_t> classId,
                        const std::string& className, const TestHeading& heading);
    // Makes the test current; answers its scores, or nothing when there is no such test.
    std::optional<TestScores> openTest(std::uint64_t change, std::int64_t testId);
    // Answers false when there is no such test. A class name, when given,
    // renames the test's class: the report's 班级 is the class's name.
    bool setHeading(std::int64_t testId, const TestHeading& heading,
                    const std::optional<std::string>& className = std::nullopt);
    std::optional<TestSummary> currentTest();
    // The current test, made (the day's, in the first class) only when there
    // is none: in one step, so that a keep that made it first is not followed
    // by a second test the page would show in its place.
    TestSummary currentOrNewTest();

    std::vector<VersionSummary> versions(std::int64_t testId);
    // Brings a version of the current test back, the scores it replaces kept
    // as a version in turn; answers the scores, or nothing when the version
    // is not the current test's.
    std::optional<TestScores> restoreVersion(std::uint64_t change, std::int64_t versionId);

    // The class list of the current test's class (of the class a new test
    // would take, when there is none).
    std::optional<ClassRoll> classRoll();
    // Keeps and removals of the list count in the order of their numbers,
    // as the test's changes do: a removal undone at once stays undone.
    void keepClassRoll(std::uint64_t change, const ClassRoll& roll);
    void removeClassRoll(std::uint64_t change);

    // A setting the book keeps (e.g. whether the files of the old program
    // were taken in). Called while the book is opened, before it is shared.
    std::optional<std::string> setting(std::string_view key);
    void keepSetting(std::string_view key, std::string_view value);

    // Keeps `scores` as a version of the current test (offered next time
    // when `offer`), as the import of an old set-aside draft does.
    void keepVersion(const TestScores& scores, std::string_view reason, bool offer);

    // SQLite's full check of the book: "ok", or what is wrong.
    std::string integrityCheck();

    // The class's list and its tests by date (tests without one last, each
    // day's in the order they were made); nothing when there is no such class.
    std::optional<ClassTerm> term(std::int64_t classId);

    BookTally tally();

    // The whole book as a file of it holds it, taken with SQLite's online
    // backup. A backup made at `backupAt` records itself in its copy; the
    // book records it once the file is written (noteBackup).
    std::string image(std::optional<double> backupAt = std::nullopt);
    void noteBackup(double at);
    // When the last backup was made, in milliseconds since the epoch.
    std::optional<double> lastBackupAt();
    // When the scores longest unsaved in a backup last changed: the earliest
    // change of a test after `after` (the last backup), or nothing when no
    // test has changed since.
    std::optional<double> earliestChangeAfter(std::optional<double> after);

    // Brings `book` (checked, of this version, in memory) in place of this
    // one in one step: a kill leaves this book or that one. The later of the
    // two books' last backups is kept, and changes numbered before `change`
    // (a keep still on its way for the book replaced) are skipped. Answers
    // what the book now holds.
    BookTally replaceWith(std::uint64_t change, Database& book);

  private:
    struct Row {
        std::int64_t id;
        double position;
    };

    Statement& statement(std::string_view sql);
    bool superseded(std::uint64_t change);
    std::int64_t ensureTest();
    std::int64_t ensureClass();
    std::optional<std::int64_t> currentTestId();
    void makeCurrent(std::int64_t testId);
    TestScores scoresOf(std::int64_t testId);
    void replaceScores(std::int64_t testId, const std::vector<ScoreRecord>& records, double at);
    void insertScore(std::int64_t testId, const ScoreRecord& record, double position, double at);
    void markTest(std::int64_t testId, double changedAt, bool exported);
    void loadRows(std::int64_t testId);
    void keepVersionOf(std::int64_t testId, std::string_view reason, bool offer);
    void insertVersion(std::int64_t testId, const TestScores& scores, double keptAt,
                       std::string_view reason, bool offer);
    void emptyTest(std::int64_t testId);
    void settleOffered();
    void refreshFlags();
    double positionBetween(std::size_t at);
    std::optional<TestSummary> summaryOfCurrent();

    Database database_;
    Now now_;
    DayHeading dayHeading_;
    std::unordered_map<const char*, Statement> statements_;
    std::mutex mutex_;
    std::uint64_t lastMade_ = 0;
    std::uint64_t lastRollMade_ = 0;
    std::atomic<bool> keptAside_ = false;
    std::atomic<bool> unexported_ = false;
    // The version the load offered, settled by the next keep or discard.
    std::optional<std::int64_t> offered_;
    // The current test's rows in the page's order, and the version of the
    // page's changes they follow (none: a whole keep must come first).
    std::optional<std::int64_t> rowsOf_;
    std::vector<Row> rows_;
    std::optional<std::uint64_t> version_;
};

}  // namespace markhaven::storage
