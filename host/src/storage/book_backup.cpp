#include "storage/book_backup.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "contracts/page_contracts.hpp"
#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

// How a file of an SQLite database begins.
constexpr std::string_view kDatabaseMagic{"SQLite format 3\0", 16};

// Where a file records its log's mode (1 and 1: a rollback journal, 2 and 2:
// write-ahead), and the mode a book held in memory reads.
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kReadVersionAt = 19;
constexpr char kRollbackJournal = 1;
constexpr char kWriteAheadLog = 2;

// The first version whose books carry kBookApplicationId: a book without it
// is one of the versions before.
constexpr int kMarkedFrom = 3;

// How long a copy waits for a lock another connection holds on either book.
constexpr int kBusyTries = 20;
constexpr std::chrono::milliseconds kBusyWait{100};

// A book's tables and indexes, each with its columns in order: what tells a
// book of one version from another program's database.
constexpr std::string_view kShape =
    R"(SELECT m.type || ' ' || m.name || coalesce(' (' || (SELECT group_concat(c.name, ',')
           FROM (SELECT name FROM pragma_table_info(m.name) ORDER BY cid) c) || ')', '')
       FROM sqlite_schema m WHERE m.name NOT LIKE 'sqlite\_%' ESCAPE '\'
       ORDER BY m.type, m.name)";

std::vector<std::string> shapeOf(Database& book) {
    std::vector<std::string> shape;
    Statement read(book.handle(), kShape);
    while (read.step()) {
        shape.push_back(read.text(0));
    }
    return shape;
}

std::vector<std::string> shapeOfVersion(int version) {
    Database fresh = Database::open(":memory:", Database::Mode::Create);
    migrateTo(fresh, version);
    return shapeOf(fresh);
}

int pragmaNumber(Database& book, std::string_view pragma) {
    return std::stoi(book.firstText(pragma).value_or("0"));
}

// The book in `bytes`, in memory: SQLite reads and writes the copy only.
Database inMemory(std::string& bytes) {
    Database book = Database::open(":memory:", Database::Mode::Create);
    if (bytes.empty()) {
        return book;
    }
    // A file taken from a book in write-ahead mode: the pages in it are the
    // book as last checkpointed, which a book in memory reads in its own mode.
    if (bytes.size() > kReadVersionAt && bytes[kWriteVersionAt] == kWriteAheadLog &&
        bytes[kReadVersionAt] == kWriteAheadLog) {
        bytes[kWriteVersionAt] = kRollbackJournal;
        bytes[kReadVersionAt] = kRollbackJournal;
    }
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    auto* pages = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (pages == nullptr) {
        throw BookError({BookProblem::Kind::Other, "no memory for the backup"});
    }
    std::copy(bytes.begin(), bytes.end(), pages);
    // SQLite frees the pages with the book, and at once when it fails.
    const int code =
        sqlite3_deserialize(book.handle(), "main", pages, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (code != SQLITE_OK) {
        throw BookError(problemOf(code, "reading the backup", sqlite3_errstr(code)));
    }
    return book;
}

// Refuses what is no book of ours, answering the version of one that is.
int versionOfOurs(Database& book) {
    const int mark = pragmaNumber(book, "PRAGMA application_id");
    const int version = pragmaNumber(book, "PRAGMA user_version");
    const bool unmarkedOfOurs = mark == 0 && version >= 1 && version < kMarkedFrom &&
                                shapeOf(book) == shapeOfVersion(version);
    if (mark != kBookApplicationId && !unmarkedOfOurs) {
        throw BackupRefused(std::string(contracts::bookNotOurBookFailure));
    }
    if (version > bookVersion()) {
        throw BackupRefused(std::string(contracts::bookNewerBackupFailure));
    }
    return version;
}

void refuseDamaged(Database& book, int version) {
    if (book.firstText("PRAGMA integrity_check") != "ok" ||
        shapeOf(book) != shapeOfVersion(version)) {
        throw BackupRefused(std::string(contracts::bookDamagedBackupFailure));
    }
}

}  // namespace

void copyInto(Database& from, Database& into) {
    // A book in write-ahead mode takes only pages of its own size: one of
    // another size comes in under a rollback journal, as atomic, and the book
    // goes back to its log after.
    const bool writeAhead = into.firstText("PRAGMA journal_mode") == "wal";
    const bool otherPages =
        from.firstText("PRAGMA page_size") != into.firstText("PRAGMA page_size");
    if (writeAhead && otherPages) {
        into.run("PRAGMA journal_mode = DELETE");
    }
    sqlite3_backup* backup = sqlite3_backup_init(into.handle(), "main", from.handle(), "main");
    if (backup == nullptr) {
        throw BookError(into.lastProblem("copying the book"));
    }
    int code = SQLITE_OK;
    for (int tries = 0; tries < kBusyTries; ++tries) {
        code = sqlite3_backup_step(backup, -1);
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED) {
            break;
        }
        std::this_thread::sleep_for(kBusyWait);
    }
    sqlite3_backup_finish(backup);
    if (writeAhead && otherPages) {
        into.run("PRAGMA journal_mode = WAL");
    }
    if (code != SQLITE_DONE) {
        throw BookError(problemOf(code, "copying the book", sqlite3_errstr(code)));
    }
}

Database onlineCopy(Database& book) {
    Database copy = Database::open(":memory:", Database::Mode::Create);
    copyInto(book, copy);
    return copy;
}

std::string imageOf(Database& book) {
    sqlite3_int64 size = 0;
    unsigned char* pages = sqlite3_serialize(book.handle(), "main", &size, 0);
    if (pages == nullptr) {
        throw BookError({BookProblem::Kind::Other, "no memory for the copy of the book"});
    }
    std::string image(reinterpret_cast<const char*>(pages), static_cast<std::size_t>(size));
    sqlite3_free(pages);
    return image;
}

Database checkedBook(std::string bytes) {
    if (!std::string_view(bytes).starts_with(kDatabaseMagic)) {
        throw BackupRefused(std::string(contracts::bookNotOurBookFailure));
    }
    try {
        Database book = inMemory(bytes);
        const int version = versionOfOurs(book);
        refuseDamaged(book, version);
        migrate(book);
        return book;
    } catch (const BookError&) {
        // What SQLite cannot read past the header is a damaged book.
        throw BackupRefused(std::string(contracts::bookDamagedBackupFailure));
    }
}

}  // namespace markhaven::storage
