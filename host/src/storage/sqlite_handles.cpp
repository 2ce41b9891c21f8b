#include "storage/sqlite_handles.hpp"

#include <sqlite3.h>

#include <utility>

namespace markhaven::storage {
namespace {

BookProblem::Kind kindOf(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return BookProblem::Kind::NotABook;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return BookProblem::Kind::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return BookProblem::Kind::ReadOnly;
        default:
            return BookProblem::Kind::Other;
    }
}

}  // namespace

BookProblem problemOf(int code, std::string_view doing, std::string_view message) {
    return {kindOf(code), std::string(doing) + ": " + std::string(message)};
}

Statement::Statement(sqlite3* database, std::string_view sql) : database_(database) {
    const int code = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (code != SQLITE_OK) {
        throw BookError(problemOf(code, "preparing a statement", sqlite3_errmsg(database)));
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::bind(int index, std::string_view text) {
    // An empty view may point nowhere, which SQLite would take for NULL.
    sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

Statement& Statement::bindNull(int index) {
    sqlite3_bind_null(statement_, index);
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    const BookProblem problem = problemOf(code, "running a statement", sqlite3_errmsg(database_));
    sqlite3_reset(statement_);
    throw BookError(problem);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string Statement::text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Database Database::open(const std::string& path, Mode mode) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (mode == Mode::Create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    if (code != SQLITE_OK) {
        const BookProblem problem =
            problemOf(code, "opening " + path,
                      database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code));
        sqlite3_close(database);
        throw BookError(problem);
    }
    sqlite3_extended_result_codes(database, 1);
    return Database(database);
}

Database::~Database() {
    sqlite3_close(database_);
}

Database::Database(Database&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close(database_);
        database_ = std::exchange(other.database_, nullptr);
    }
    return *this;
}

void Database::run(std::string_view sql) {
    Statement(database_, sql).run();
}

std::optional<std::string> Database::firstText(std::string_view sql) {
    Statement statement(database_, sql);
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.text(0);
}

std::int64_t Database::lastInsertedRow() const {
    return sqlite3_last_insert_rowid(database_);
}

BookProblem Database::lastProblem(std::string_view doing) const {
    return problemOf(sqlite3_extended_errcode(database_), doing, sqlite3_errmsg(database_));
}

Transaction::Transaction(Database& database) : database_(database) {
    database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    database_.run("COMMIT");
    open_ = false;
}

}  // namespace markhaven::storage
