#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "storage/sqlite_handles.hpp"

// A book's copies: the image of a live book taken with SQLite's online
// backup, and a file offered back as a book, checked before it comes in.
namespace markhaven::storage {

// Markhaven's mark in a book's header (PRAGMA application_id): "MkHv".
inline constexpr std::int32_t kBookApplicationId = 0x4D6B4876;

// Why a file offered back is not taken: its text is one of the failures the
// page puts into Chinese (bookNotOurBookFailure and the two after it).
class BackupRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A copy of `book` held in memory, taken page by page with the online backup
// while no write is half made: a consistent book, whatever is being written.
Database onlineCopy(Database& book);

// The bytes of a book held in memory, as a file of it holds them.
std::string imageOf(Database& book);

// The book whose file holds `bytes`, in memory, the file itself untouched.
// Throws BackupRefused when it is not a Markhaven book (another program's
// database, or no database), is damaged (SQLite's full check fails, or its
// tables are not those of its version), or is of a later version; a book of
// an earlier version is taken to this one.
Database checkedBook(std::string bytes);

// Puts every page of `from` into `into` in one transaction: a kill at any
// point leaves `into` as it was or as `from` is.
void copyInto(Database& from, Database& into);

}  // namespace markhaven::storage
