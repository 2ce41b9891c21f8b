#include "storage/book_file.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

namespace fs = std::filesystem;

// How long an open waits for another program's lock before giving up.
constexpr int kBusyWaitMs = 2000;

void refuseWhatIsNoBook(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        // Made here for the user alone: SQLite gives its journal files the
        // book's own permissions.
        std::ofstream(path, std::ios::binary | std::ios::app).close();
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
        return;
    }
    if (status.type() != fs::file_type::regular) {
        throw BookError({BookProblem::Kind::NotAFile, path + " is not a regular file"});
    }
    if (fs::file_size(path, error) > kLargestBook) {
        throw BookError({BookProblem::Kind::NotAFile,
                         path + " is larger than " + std::to_string(kLargestBook >> 20) + " MiB"});
    }
}

void settle(Database& database) {
    sqlite3_busy_timeout(database.handle(), kBusyWaitMs);
    database.run("PRAGMA foreign_keys = ON");
    // Each change is one small transaction: with the log ahead, a commit
    // appends a few pages and a reader never waits for a writer. A commit
    // reaches the disk before it is answered.
    database.run("PRAGMA synchronous = FULL");
}

}  // namespace

Database openBookFile(const std::string& path) {
    refuseWhatIsNoBook(path);
    Database database = Database::open(path, Database::Mode::ReadWrite);
    if (sqlite3_db_readonly(database.handle(), "main") == 1) {
        throw BookError({BookProblem::Kind::ReadOnly, path + " cannot be written"});
    }
    settle(database);
    // The first read finds a file that is not a database, and waits out a lock.
    if (database.firstText("PRAGMA journal_mode = WAL") != "wal") {
        throw BookError({BookProblem::Kind::Other, path + " cannot keep a write-ahead log"});
    }
    const std::string check = database.firstText("PRAGMA quick_check").value_or("");
    if (check != "ok") {
        throw BookError({BookProblem::Kind::NotABook, path + " is damaged: " + check});
    }
    migrate(database);
    return database;
}

Database openBookInMemory() {
    Database database = Database::open(":memory:", Database::Mode::Create);
    settle(database);
    migrate(database);
    return database;
}

}  // namespace markhaven::storage
