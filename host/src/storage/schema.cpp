#include "storage/schema.hpp"

#include <string>

namespace markhaven::storage {
namespace {

// user_version takes no parameter; the versions are this program's own
// small numbers.
void setVersion(Database& database, int version) {
    database.run("PRAGMA user_version = " + std::to_string(version));
}

int versionOf(Database& database) {
    return std::stoi(database.firstText("PRAGMA user_version").value_or("0"));
}

}  // namespace

// Each statement is one raw literal, however long: a list of them reads as
// one statement per entry.
std::span<const Migration> migrations() {
    static const std::vector<Migration> steps = {
        // 1: classes and their students, tests and their scores, and the
        // book's own settings (the test shown last, what was imported).
        {
            R"(CREATE TABLE classes (
                id INTEGER PRIMARY KEY,
                name TEXT NOT NULL,
                list_source TEXT,
                list_sheet TEXT,
                has_list INTEGER NOT NULL DEFAULT 0))",
            R"(CREATE TABLE students (
                id INTEGER PRIMARY KEY,
                class_id INTEGER NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
                position INTEGER NOT NULL,
                number TEXT NOT NULL,
                name TEXT NOT NULL))",
            R"(CREATE INDEX students_of_class ON students (class_id, position))",
            R"(CREATE TABLE tests (
                id INTEGER PRIMARY KEY,
                class_id INTEGER NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
                subject TEXT NOT NULL DEFAULT '',
                name TEXT NOT NULL DEFAULT '',
                date TEXT NOT NULL DEFAULT '',
                full_mark REAL,
                excellent_line REAL,
                exported INTEGER NOT NULL DEFAULT 1,
                changed_at REAL NOT NULL DEFAULT 0))",
            R"(CREATE INDEX tests_of_class ON tests (class_id))",
            R"(CREATE TABLE scores (
                id INTEGER PRIMARY KEY,
                test_id INTEGER NOT NULL REFERENCES tests(id) ON DELETE CASCADE,
                position REAL NOT NULL,
                number TEXT NOT NULL,
                score TEXT NOT NULL,
                changed_at REAL NOT NULL))",
            R"(CREATE INDEX scores_of_test ON scores (test_id, position))",
            R"(CREATE TABLE settings (
                key TEXT PRIMARY KEY,
                value TEXT NOT NULL))",
        },
        // 2: a score's status (缺考, 免考, 缓考) beside its text, and the
        // versions of a test that 替换 and 丢弃 keep, to be brought back.
        {
            R"(ALTER TABLE scores ADD COLUMN status TEXT NOT NULL DEFAULT '')",
            R"(CREATE TABLE versions (
                id INTEGER PRIMARY KEY,
                test_id INTEGER NOT NULL REFERENCES tests(id) ON DELETE CASCADE,
                kept_at REAL NOT NULL,
                reason TEXT NOT NULL,
                records TEXT NOT NULL,
                count INTEGER NOT NULL,
                exported INTEGER NOT NULL,
                offered INTEGER NOT NULL DEFAULT 1))",
            R"(CREATE INDEX versions_of_test ON versions (test_id))",
        },
        // 3: Markhaven's mark in the header (storage/book_backup.hpp), which
        // tells a backup of a book from another program's database.
        {
            R"(PRAGMA application_id = 1298876534)",
        },
    };
    return steps;
}

int bookVersion() {
    return static_cast<int>(migrations().size());
}

void migrateTo(Database& database, int version) {
    const int found = versionOf(database);
    if (found > bookVersion()) {
        throw BookError({BookProblem::Kind::Newer, "the book is of version " +
                                                       std::to_string(found) + ", newer than " +
                                                       std::to_string(bookVersion())});
    }
    for (int step = found; step < version; ++step) {
        Transaction transaction(database);
        for (const std::string_view statement : migrations()[static_cast<std::size_t>(step)]) {
            database.run(statement);
        }
        setVersion(database, step + 1);
        transaction.commit();
    }
}

void migrate(Database& database) {
    migrateTo(database, bookVersion());
}

}  // namespace markhaven::storage
