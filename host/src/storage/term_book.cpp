#include "storage/term_book.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "contracts/page_contracts.hpp"
#include "storage/book_backup.hpp"

namespace markhaven::storage {
namespace {

using nlohmann::json;

// The texts a record may hold in place of a score: kept as the score's status.
constexpr std::array kStatusWords = {markhaven::contracts::absentStatusAbsent,
                                     markhaven::contracts::absentStatusExempt,
                                     markhaven::contracts::absentStatusDeferred};

bool isStatusWord(std::string_view text) {
    return std::ranges::find(kStatusWords, text) != kStatusWords.end();
}

constexpr std::string_view kCurrentTestKey = "current-test";
constexpr std::string_view kLastBackupKey = "last-backup-at";

// Where each statement's text lives: TermBook keeps each one prepared.
constexpr const char* kInsertScore =
    "INSERT INTO scores (test_id, position, number, score, status, changed_at)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kDeleteScore = "DELETE FROM scores WHERE id = ?1";
constexpr const char* kDeleteScores = "DELETE FROM scores WHERE test_id = ?1";
constexpr const char* kScoresOf =
    "SELECT number, score, status FROM scores WHERE test_id = ?1 ORDER BY position, id";
constexpr const char* kRowsOf =
    "SELECT id, position FROM scores WHERE test_id = ?1 ORDER BY position, id";
constexpr const char* kRenumber = "UPDATE scores SET position = ?2 WHERE id = ?1";
constexpr const char* kMarkTest = "UPDATE tests SET changed_at = ?2, exported = ?3 WHERE id = ?1";
constexpr const char* kTestState = "SELECT changed_at, exported FROM tests WHERE id = ?1";
constexpr const char* kEarliestChange = "SELECT MIN(changed_at) FROM tests WHERE changed_at > ?1";
constexpr const char* kSetting = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kKeepSetting =
    "INSERT INTO settings (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kTestExists = "SELECT id FROM tests WHERE id = ?1";
constexpr const char* kFirstClass = "SELECT id FROM classes ORDER BY id LIMIT 1";
constexpr const char* kNewClass = "INSERT INTO classes (name) VALUES (?1)";
constexpr const char* kClassExists = "SELECT id FROM classes WHERE id = ?1";
constexpr const char* kNewTest =
    "INSERT INTO tests (class_id, subject, name, date, full_mark, excellent_line, exported,"
    " changed_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, 0)";
constexpr const char* kSetHeading =
    "UPDATE tests SET subject = ?2, name = ?3, date = ?4, full_mark = ?5, excellent_line = ?6"
    " WHERE id = ?1";
constexpr const char* kRenameClass =
    "UPDATE classes SET name = ?2 WHERE id = (SELECT class_id FROM tests WHERE id = ?1)";
constexpr const char* kClasses = "SELECT id, name FROM classes ORDER BY id";
// A test's summary: its columns and its count of scores.
#define MARKHAVEN_TEST_SUMMARY                                                           \
    "SELECT t.id, t.class_id, t.subject, t.name, t.date, t.full_mark, t.excellent_line," \
    " t.exported, t.changed_at, (SELECT count(*) FROM scores s WHERE s.test_id = t.id)"  \
    " FROM tests t"
constexpr const char* kTests = MARKHAVEN_TEST_SUMMARY " ORDER BY t.class_id, t.id";
constexpr const char* kTest = MARKHAVEN_TEST_SUMMARY " WHERE t.id = ?1";
#undef MARKHAVEN_TEST_SUMMARY
constexpr const char* kKeepVersion =
    "INSERT INTO versions (test_id, kept_at, reason, records, count, exported, offered)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kVersions =
    "SELECT id, kept_at, reason, count, exported FROM versions WHERE test_id = ?1"
    " ORDER BY id DESC";
constexpr const char* kVersion =
    "SELECT records, exported FROM versions WHERE id = ?1 AND test_id = ?2";
constexpr const char* kOfferedVersion =
    "SELECT id, test_id, records, kept_at FROM versions WHERE offered = 0 ORDER BY id DESC LIMIT 1";
constexpr const char* kSettleVersion = "UPDATE versions SET offered = 1 WHERE id = ?1";
constexpr const char* kWaitingVersion = "SELECT 1 FROM versions WHERE offered = 0 LIMIT 1";
constexpr const char* kClass = "SELECT id, name FROM classes WHERE id = ?1";
// Tests without a date go last, as the term table shows them.
constexpr const char* kTestsOfClass =
    "SELECT id, subject, name, date, full_mark, excellent_line FROM tests WHERE class_id = ?1"
    " ORDER BY date = '', date, id";
constexpr const char* kTally =
    "SELECT (SELECT count(*) FROM classes), (SELECT count(*) FROM tests)";
constexpr const char* kClassOfTest = "SELECT class_id FROM tests WHERE id = ?1";
constexpr const char* kClassRoll =
    "SELECT has_list, list_source, list_sheet FROM classes WHERE id = ?1";
constexpr const char* kStudents =
    "SELECT number, name FROM students WHERE class_id = ?1 ORDER BY position";
constexpr const char* kDeleteStudents = "DELETE FROM students WHERE class_id = ?1";
constexpr const char* kInsertStudent =
    "INSERT INTO students (class_id, position, number, name) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kSetRoll =
    "UPDATE classes SET has_list = ?2, list_source = ?3, list_sheet = ?4 WHERE id = ?1";

// The name of the class a teacher who never names one records into.
constexpr std::string_view kFirstClassName = "我的班级";

void bindOptional(Statement& statement, int index, const std::optional<double>& value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bindNull(index);
    }
}

void bindOptional(Statement& statement, int index, const std::optional<std::string>& value) {
    if (value) {
        statement.bind(index, std::string_view(*value));
    } else {
        statement.bindNull(index);
    }
}

std::optional<double> optionalReal(const Statement& statement, int column) {
    return statement.isNull(column) ? std::nullopt : std::optional(statement.real(column));
}

std::optional<std::string> optionalText(const Statement& statement, int column) {
    return statement.isNull(column) ? std::nullopt : std::optional(statement.text(column));
}

// A backup's time is a whole number of milliseconds.
std::string timeText(double at) {
    return std::to_string(static_cast<std::int64_t>(at));
}

std::optional<double> settingTime(Database& book) {
    Statement read(book.handle(), kSetting);
    read.bind(1, kLastBackupKey);
    if (!read.step()) {
        return std::nullopt;
    }
    try {
        return static_cast<double>(std::stoll(read.text(0)));
    } catch (const std::logic_error&) {
        return std::nullopt;  // not a time this program wrote: as if never made
    }
}

void keepSettingTime(Database& book, double at) {
    Statement(book.handle(), kKeepSetting).bind(1, kLastBackupKey).bind(2, timeText(at)).run();
}

std::string recordsText(const std::vector<ScoreRecord>& records) {
    json list = json::array();
    for (const ScoreRecord& record : records) {
        list.push_back({record.number, record.score});
    }
    return list.dump();
}

std::vector<ScoreRecord> recordsOfText(const std::string& text) {
    std::vector<ScoreRecord> records;
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return records;
    }
    for (const json& pair : list) {
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
            records.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
        }
    }
    return records;
}

TestSummary summaryOf(const Statement& row) {
    return {row.integer(0),
            row.integer(1),
            {row.text(2), row.text(3), row.text(4), optionalReal(row, 5), optionalReal(row, 6)},
            row.integer(7) != 0,
            row.integer(9),
            row.real(8)};
}

// Positions far enough apart that many entries fit between two neighbours
// before the rows are numbered again.
constexpr double kPositionStep = 1024;

}  // namespace

TermBook::TermBook(Database database, Now now, DayHeading dayHeading)
    : database_(std::move(database)), now_(std::move(now)), dayHeading_(std::move(dayHeading)) {
    refreshFlags();
}

Statement& TermBook::statement(std::string_view sql) {
    auto found = statements_.find(sql.data());
    if (found == statements_.end()) {
        found = statements_.emplace(sql.data(), Statement(database_.handle(), sql)).first;
    }
    found->second.reset();
    return found->second;
}

bool TermBook::superseded(std::uint64_t change) {
    if (change < lastMade_) {
        return true;
    }
    lastMade_ = change;
    return false;
}

std::optional<std::string> TermBook::setting(std::string_view key) {
    Statement& read = statement(kSetting).bind(1, key);
    std::optional<std::string> value;
    if (read.step()) {
        value = read.text(0);
    }
    read.reset();
    return value;
}

void TermBook::keepSetting(std::string_view key, std::string_view value) {
    statement(kKeepSetting).bind(1, key).bind(2, value).run();
}

std::optional<std::int64_t> TermBook::currentTestId() {
    const auto text = setting(kCurrentTestKey);
    if (!text) {
        return std::nullopt;
    }
    const std::int64_t id = std::stoll(*text);
    Statement& exists = statement(kTestExists).bind(1, id);
    const bool found = exists.step();
    exists.reset();
    return found ? std::optional(id) : std::nullopt;
}

void TermBook::makeCurrent(std::int64_t testId) {
    keepSetting(kCurrentTestKey, std::to_string(testId));
    rowsOf_.reset();
    rows_.clear();
    version_.reset();
}

std::int64_t TermBook::ensureClass() {
    Statement& first = statement(kFirstClass);
    if (first.step()) {
        const std::int64_t id = first.integer(0);
        first.reset();
        return id;
    }
    statement(kNewClass).bind(1, kFirstClassName).run();
    return database_.lastInsertedRow();
}

std::int64_t TermBook::ensureTest() {
    if (const auto current = currentTestId()) {
        return *current;
    }
    const std::int64_t classId = ensureClass();
    const TestHeading heading = dayHeading_();
    Statement& insert = statement(kNewTest);
    insert.bind(1, classId).bind(2, heading.subject).bind(3, heading.name).bind(4, heading.date);
    bindOptional(insert, 5, heading.fullMark);
    bindOptional(insert, 6, heading.excellentLine);
    insert.run();
    const std::int64_t testId = database_.lastInsertedRow();
    makeCurrent(testId);
    return testId;
}

TestScores TermBook::scoresOf(std::int64_t testId) {
    TestScores scores;
    Statement& state = statement(kTestState).bind(1, testId);
    if (state.step()) {
        scores.changedAt = state.real(0);
        scores.exported = state.integer(1) != 0;
    }
    state.reset();
    Statement& read = statement(kScoresOf).bind(1, testId);
    while (read.step()) {
        std::string status = read.text(2);
        scores.records.push_back({read.text(0), status.empty() ? read.text(1) : std::move(status)});
    }
    read.reset();
    return scores;
}

void TermBook::insertScore(std::int64_t testId, const ScoreRecord& record, double position,
                           double at) {
    const bool status = isStatusWord(record.score);
    statement(kInsertScore)
        .bind(1, testId)
        .bind(2, position)
        .bind(3, record.number)
        .bind(4, status ? std::string_view() : std::string_view(record.score))
        .bind(5, status ? std::string_view(record.score) : std::string_view())
        .bind(6, at)
        .run();
}

void TermBook::replaceScores(std::int64_t testId, const std::vector<ScoreRecord>& records,
                             double at) {
    statement(kDeleteScores).bind(1, testId).run();
    rows_.clear();
    rows_.reserve(records.size());
    double position = 0;
    for (const ScoreRecord& record : records) {
        position += kPositionStep;
        insertScore(testId, record, position, at);
        rows_.push_back({database_.lastInsertedRow(), position});
    }
    rowsOf_ = testId;
}

void TermBook::markTest(std::int64_t testId, double changedAt, bool exported) {
    statement(kMarkTest).bind(1, testId).bind(2, changedAt).bind(3, std::int64_t{exported}).run();
}

void TermBook::loadRows(std::int64_t testId) {
    if (rowsOf_ == testId) {
        return;
    }
    rows_.clear();
    Statement& read = statement(kRowsOf).bind(1, testId);
    while (read.step()) {
        rows_.push_back({read.integer(0), read.real(1)});
    }
    read.reset();
    rowsOf_ = testId;
}

void TermBook::refreshFlags() {
    Statement& waiting = statement(kWaitingVersion);
    keptAside_ = waiting.step();
    waiting.reset();
    const auto current = currentTestId();
    if (!current) {
        unexported_ = false;
        return;
    }
    Statement& state = statement(kTest).bind(1, *current);
    unexported_ = state.step() && state.integer(7) == 0 && state.integer(9) > 0;
    state.reset();
}

void TermBook::settleOffered() {
    if (offered_) {
        statement(kSettleVersion).bind(1, *offered_).run();
        offered_.reset();
    }
}

TermBook::Offer TermBook::load() {
    const std::lock_guard lock(mutex_);
    Offer offer;
    const auto current = currentTestId();
    if (current) {
        offer.scores = scoresOf(*current);
        offer.test = summaryOfCurrent();
        if (!offer.scores->records.empty() && !offer.scores->exported) {
            return offer;
        }
    }
    Statement& waiting = statement(kOfferedVersion);
    if (waiting.step()) {
        offered_ = waiting.integer(0);
        const std::int64_t testId = waiting.integer(1);
        TestScores kept{recordsOfText(waiting.text(2)), waiting.real(3), false};
        waiting.reset();
        // The page restores it into the test it was set aside from.
        if (testId != current) {
            makeCurrent(testId);
            offer.test = summaryOfCurrent();
        }
        offer.scores = std::move(kept);
        return offer;
    }
    return offer;
}

void TermBook::keep(std::uint64_t change, const TestScores& scores) {
    const std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return;
    }
    Transaction transaction(database_);
    const std::int64_t testId = ensureTest();
    replaceScores(testId, scores.records, scores.changedAt);
    markTest(testId, scores.changedAt, scores.exported);
    settleOffered();
    transaction.commit();
    version_ = 0;
    refreshFlags();
}

double TermBook::positionBetween(std::size_t at) {
    const auto before = [&] { return at == 0 ? 0.0 : rows_[at - 1].position; };
    const auto after = [&] {
        return at == rows_.size() ? before() + 2 * kPositionStep : rows_[at].position;
    };
    double position = std::midpoint(before(), after());
    if (position <= before() || position >= after()) {
        // No room left between the neighbours: the rows are numbered again.
        double renumbered = 0;
        for (Row& row : rows_) {
            renumbered += kPositionStep;
            row.position = renumbered;
            statement(kRenumber).bind(1, row.id).bind(2, renumbered).run();
        }
        position = std::midpoint(before(), after());
    }
    return position;
}

std::optional<std::string> TermBook::apply(std::uint64_t change, std::uint64_t version,
                                           const std::vector<RecordSplice>& splices,
                                           double changedAt, bool exported) {
    const std::lock_guard lock(mutex_);
    const auto current = currentTestId();
    if (change < lastMade_ || !version_ || version != *version_ + 1 || !current) {
        return "the changes do not follow the draft kept last";
    }
    loadRows(*current);
    std::size_t size = rows_.size();
    for (std::size_t i = 0; i < splices.size(); ++i) {
        const RecordSplice& splice = splices[i];
        if (splice.at > size || splice.removed > size - splice.at) {
            return "change " + std::to_string(i) + " does not fit the draft kept last";
        }
        size = size - splice.removed + splice.inserted.size();
    }
    const std::vector<Row> before = rows_;
    try {
        Transaction transaction(database_);
        for (const RecordSplice& splice : splices) {
            const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(splice.at);
            for (auto row = at; row != at + static_cast<std::ptrdiff_t>(splice.removed); ++row) {
                statement(kDeleteScore).bind(1, row->id).run();
            }
            rows_.erase(at, at + static_cast<std::ptrdiff_t>(splice.removed));
            std::size_t place = splice.at;
            for (const ScoreRecord& record : splice.inserted) {
                const double position = positionBetween(place);
                insertScore(*current, record, position, changedAt);
                rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place),
                             Row{database_.lastInsertedRow(), position});
                ++place;
            }
        }
        markTest(*current, changedAt, exported);
        transaction.commit();
    } catch (...) {
        rows_ = before;
        rowsOf_.reset();
        throw;
    }
    lastMade_ = change;
    version_ = version;
    unexported_ = !rows_.empty() && !exported;
    return std::nullopt;
}

void TermBook::insertVersion(std::int64_t testId, const TestScores& scores, double keptAt,
                             std::string_view reason, bool offer) {
    statement(kKeepVersion)
        .bind(1, testId)
        .bind(2, keptAt)
        .bind(3, reason)
        .bind(4, recordsText(scores.records))
        .bind(5, static_cast<std::int64_t>(scores.records.size()))
        .bind(6, std::int64_t{scores.exported})
        .bind(7, std::int64_t{!(offer && !scores.exported)})
        .run();
}

void TermBook::keepVersionOf(std::int64_t testId, std::string_view reason, bool offer) {
    const TestScores scores = scoresOf(testId);
    if (!scores.records.empty()) {
        insertVersion(testId, scores, now_(), reason, offer);
    }
}

void TermBook::keepVersion(const TestScores& scores, std::string_view reason, bool offer) {
    const std::lock_guard lock(mutex_);
    if (scores.records.empty()) {
        return;
    }
    Transaction transaction(database_);
    insertVersion(ensureTest(), scores, scores.changedAt, reason, offer);
    transaction.commit();
    refreshFlags();
}

void TermBook::emptyTest(std::int64_t testId) {
    statement(kDeleteScores).bind(1, testId).run();
    markTest(testId, now_(), true);
    rows_.clear();
    rowsOf_ = testId;
    version_.reset();
}

void TermBook::discard(std::uint64_t change) {
    const std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return;
    }
    Transaction transaction(database_);
    if (offered_) {
        // 丢弃 of an offered version: the version stays, to be brought back.
        settleOffered();
    } else if (const auto current = currentTestId()) {
        keepVersionOf(*current, kDiscardedReason, false);
        emptyTest(*current);
    }
    transaction.commit();
    version_.reset();
    refreshFlags();
}

void TermBook::setAside(std::uint64_t change) {
    const std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return;
    }
    Transaction transaction(database_);
    settleOffered();
    if (const auto current = currentTestId()) {
        keepVersionOf(*current, kReplacedReason, true);
        emptyTest(*current);
    }
    transaction.commit();
    refreshFlags();
}

std::optional<TestSummary> TermBook::currentTest() {
    const std::lock_guard lock(mutex_);
    return summaryOfCurrent();
}

TestSummary TermBook::currentOrNewTest() {
    const std::lock_guard lock(mutex_);
    if (currentTestId()) {
        return *summaryOfCurrent();
    }
    Transaction transaction(database_);
    ensureTest();
    transaction.commit();
    refreshFlags();
    return *summaryOfCurrent();
}

std::optional<TestSummary> TermBook::summaryOfCurrent() {
    const auto current = currentTestId();
    if (!current) {
        return std::nullopt;
    }
    Statement& read = statement(kTest).bind(1, *current);
    std::optional<TestSummary> summary;
    if (read.step()) {
        summary = summaryOf(read);
    }
    read.reset();
    return summary;
}

BookContents TermBook::contents() {
    const std::lock_guard lock(mutex_);
    BookContents book;
    Statement& classes = statement(kClasses);
    while (classes.step()) {
        book.classes.push_back({classes.integer(0), classes.text(1)});
    }
    classes.reset();
    Statement& tests = statement(kTests);
    while (tests.step()) {
        book.tests.push_back(summaryOf(tests));
    }
    tests.reset();
    book.current = currentTestId();
    return book;
}

TestSummary TermBook::newTest(std::uint64_t change, std::optional<std::int64_t> classId,
                              const std::string& className, const TestHeading& heading) {
    const std::lock_guard lock(mutex_);
    lastMade_ = std::max(lastMade_, change);
    Transaction transaction(database_);
    std::int64_t inClass = 0;
    if (classId) {
        Statement& exists = statement(kClassExists).bind(1, *classId);
        const bool found = exists.step();
        exists.reset();
        if (!found) {
            throw BookError(
                {BookProblem::Kind::Other, "there is no class " + std::to_string(*classId)});
        }
        inClass = *classId;
    } else {
        statement(kNewClass).bind(1, className).run();
        inClass = database_.lastInsertedRow();
    }
    Statement& insert = statement(kNewTest);
    insert.bind(1, inClass).bind(2, heading.subject).bind(3, heading.name).bind(4, heading.date);
    bindOptional(insert, 5, heading.fullMark);
    bindOptional(insert, 6, heading.excellentLine);
    insert.run();
    const std::int64_t testId = database_.lastInsertedRow();
    makeCurrent(testId);
    settleOffered();
    transaction.commit();
    refreshFlags();
    return *summaryOfCurrent();
}

std::optional<TestScores> TermBook::openTest(std::uint64_t change, std::int64_t testId) {
    const std::lock_guard lock(mutex_);
    lastMade_ = std::max(lastMade_, change);
    Statement& exists = statement(kTestExists).bind(1, testId);
    const bool found = exists.step();
    exists.reset();
    if (!found) {
        return std::nullopt;
    }
    Transaction transaction(database_);
    makeCurrent(testId);
    settleOffered();
    transaction.commit();
    refreshFlags();
    return scoresOf(testId);
}

bool TermBook::setHeading(std::int64_t testId, const TestHeading& heading,
                          const std::optional<std::string>& className) {
    const std::lock_guard lock(mutex_);
    Statement& exists = statement(kTestExists).bind(1, testId);
    const bool found = exists.step();
    exists.reset();
    if (!found) {
        return false;
    }
    Transaction transaction(database_);
    if (className) {
        statement(kRenameClass).bind(1, testId).bind(2, *className).run();
    }
    Statement& update = statement(kSetHeading);
    update.bind(1, testId).bind(2, heading.subject).bind(3, heading.name).bind(4, heading.date);
    bindOptional(update, 5, heading.fullMark);
    bindOptional(update, 6, heading.excellentLine);
    update.run();
    transaction.commit();
    return true;
}

std::vector<VersionSummary> TermBook::versions(std::int64_t testId) {
    const std::lock_guard lock(mutex_);
    std::vector<VersionSummary> found;
    Statement& read = statement(kVersions).bind(1, testId);
    while (read.step()) {
        found.push_back(
            {read.integer(0), read.real(1), read.text(2), read.integer(3), read.integer(4) != 0});
    }
    read.reset();
    return found;
}

std::optional<TestScores> TermBook::restoreVersion(std::uint64_t change, std::int64_t versionId) {
    const std::lock_guard lock(mutex_);
    lastMade_ = std::max(lastMade_, change);
    const auto current = currentTestId();
    if (!current) {
        return std::nullopt;
    }
    Statement& read = statement(kVersion).bind(1, versionId).bind(2, *current);
    if (!read.step()) {
        read.reset();
        return std::nullopt;
    }
    const std::vector<ScoreRecord> records = recordsOfText(read.text(0));
    const bool exported = read.integer(1) != 0;
    read.reset();
    Transaction transaction(database_);
    keepVersionOf(*current, kRestoredOverReason, false);
    const double at = now_();
    replaceScores(*current, records, at);
    markTest(*current, at, exported);
    settleOffered();
    transaction.commit();
    version_.reset();
    refreshFlags();
    return scoresOf(*current);
}

std::optional<ClassRoll> TermBook::classRoll() {
    const std::lock_guard lock(mutex_);
    const auto current = currentTestId();
    std::int64_t classId = 0;
    if (current) {
        Statement& of = statement(kClassOfTest).bind(1, *current);
        of.step();
        classId = of.integer(0);
        of.reset();
    } else {
        Statement& first = statement(kFirstClass);
        if (!first.step()) {
            first.reset();
            return std::nullopt;
        }
        classId = first.integer(0);
        first.reset();
    }
    Statement& read = statement(kClassRoll).bind(1, classId);
    if (!read.step() || read.integer(0) == 0) {
        read.reset();
        return std::nullopt;
    }
    ClassRoll roll{{}, optionalText(read, 1), optionalText(read, 2)};
    read.reset();
    Statement& students = statement(kStudents).bind(1, classId);
    while (students.step()) {
        roll.students.emplace_back(students.text(0), students.text(1));
    }
    students.reset();
    return roll;
}

void TermBook::keepClassRoll(std::uint64_t change, const ClassRoll& roll) {
    const std::lock_guard lock(mutex_);
    if (change < lastRollMade_) {
        return;
    }
    lastRollMade_ = change;
    Transaction transaction(database_);
    const std::int64_t testId = ensureTest();
    Statement& of = statement(kClassOfTest).bind(1, testId);
    of.step();
    const std::int64_t classId = of.integer(0);
    of.reset();
    statement(kDeleteStudents).bind(1, classId).run();
    std::int64_t position = 0;
    for (const auto& [number, name] : roll.students) {
        statement(kInsertStudent)
            .bind(1, classId)
            .bind(2, ++position)
            .bind(3, number)
            .bind(4, name)
            .run();
    }
    Statement& set = statement(kSetRoll).bind(1, classId).bind(2, std::int64_t{1});
    bindOptional(set, 3, roll.source);
    bindOptional(set, 4, roll.sheet);
    set.run();
    transaction.commit();
}

void TermBook::removeClassRoll(std::uint64_t change) {
    const std::lock_guard lock(mutex_);
    if (change < lastRollMade_) {
        return;
    }
    lastRollMade_ = change;
    const auto current = currentTestId();
    if (!current) {
        return;
    }
    Transaction transaction(database_);
    Statement& of = statement(kClassOfTest).bind(1, *current);
    of.step();
    const std::int64_t classId = of.integer(0);
    of.reset();
    statement(kDeleteStudents).bind(1, classId).run();
    statement(kSetRoll).bind(1, classId).bind(2, std::int64_t{0}).bindNull(3).bindNull(4).run();
    transaction.commit();
}

std::string TermBook::integrityCheck() {
    const std::lock_guard lock(mutex_);
    return database_.firstText("PRAGMA integrity_check").value_or("");
}

std::optional<ClassTerm> TermBook::term(std::int64_t classId) {
    const std::lock_guard lock(mutex_);
    Statement& found = statement(kClass).bind(1, classId);
    if (!found.step()) {
        found.reset();
        return std::nullopt;
    }
    ClassTerm term{{found.integer(0), found.text(1)}, {}, {}};
    found.reset();
    Statement& students = statement(kStudents).bind(1, classId);
    while (students.step()) {
        term.students.emplace_back(students.text(0), students.text(1));
    }
    students.reset();
    Statement& tests = statement(kTestsOfClass).bind(1, classId);
    while (tests.step()) {
        term.tests.push_back({tests.integer(0),
                              {tests.text(1), tests.text(2), tests.text(3), optionalReal(tests, 4),
                               optionalReal(tests, 5)},
                              {}});
    }
    tests.reset();
    for (TermTest& test : term.tests) {
        test.records = scoresOf(test.id).records;
    }
    return term;
}

BookTally TermBook::tally() {
    const std::lock_guard lock(mutex_);
    Statement& count = statement(kTally);
    count.step();
    const BookTally tally{count.integer(0), count.integer(1)};
    count.reset();
    return tally;
}

std::string TermBook::image(std::optional<double> backupAt) {
    const std::lock_guard lock(mutex_);
    Database copy = onlineCopy(database_);
    if (backupAt) {
        keepSettingTime(copy, *backupAt);
    }
    return imageOf(copy);
}

void TermBook::noteBackup(double at) {
    const std::lock_guard lock(mutex_);
    keepSettingTime(database_, at);
}

std::optional<double> TermBook::lastBackupAt() {
    const std::lock_guard lock(mutex_);
    return settingTime(database_);
}

std::optional<double> TermBook::earliestChangeAfter(std::optional<double> after) {
    const std::lock_guard lock(mutex_);
    Statement& earliest = statement(kEarliestChange).bind(1, after.value_or(0));
    std::optional<double> at;
    if (earliest.step() && !earliest.isNull(0)) {
        at = earliest.real(0);
    }
    earliest.reset();
    return at;
}

BookTally TermBook::replaceWith(std::uint64_t change, Database& book) {
    {
        const std::lock_guard lock(mutex_);
        lastMade_ = std::max(lastMade_, change);
        const auto ours = settingTime(database_);
        const auto theirs = settingTime(book);
        if (ours && (!theirs || *theirs < *ours)) {
            keepSettingTime(book, *ours);
        }
        copyInto(book, database_);
        // What was held of the book before is no longer so.
        offered_.reset();
        rowsOf_.reset();
        rows_.clear();
        version_.reset();
        refreshFlags();
    }
    return tally();
}

}  // namespace markhaven::storage
