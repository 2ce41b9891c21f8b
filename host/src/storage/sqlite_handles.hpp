#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/book_problem.hpp"

struct sqlite3;
struct sqlite3_stmt;

// The owning handles of SQLite: the open database and its prepared
// statements. Every statement's text is a constant of this program; what
// comes from the page is bound to its parameters, never written into SQL.
// Failures throw BookError.
namespace markhaven::storage {

class Statement {
  public:
    Statement(sqlite3* database, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as SQLite's do.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::int64_t value);
    Statement& bindNull(int index);

    // Runs one step: true while a row is there to read.
    bool step();
    // Runs to the end, for statements that answer no rows.
    void run();
    // Ready for the next binding; the bound values are cleared.
    void reset();

    std::string text(int column) const;
    double real(int column) const;
    std::int64_t integer(int column) const;
    bool isNull(int column) const;

  private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
  public:
    enum class Mode { ReadWrite, Create };

    // Opens the file at `path` (":memory:" for a book held in memory only).
    // A symbolic link is refused.
    static Database open(const std::string& path, Mode mode);

    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return database_; }

    // Runs a constant statement that answers no rows, or one row read as text
    // (a pragma's answer).
    void run(std::string_view sql);
    std::optional<std::string> firstText(std::string_view sql);

    std::int64_t lastInsertedRow() const;

    // The problem SQLite reports for its last failure on this database.
    BookProblem lastProblem(std::string_view doing) const;

  private:
    explicit Database(sqlite3* database) : database_(database) {}
    sqlite3* database_ = nullptr;
};

// One transaction, rolled back unless committed: a change is all made or none.
class Transaction {
  public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& database_;
    bool open_ = true;
};

// The problem for an SQLite result code.
BookProblem problemOf(int code, std::string_view doing, std::string_view message);

}  // namespace markhaven::storage
