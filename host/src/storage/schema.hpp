#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "storage/sqlite_handles.hpp"

namespace markhaven::storage {

// One step of the book's schema: the statements that take a book from the
// version before it to the next. A book records its version in
// `PRAGMA user_version`; a new book is the empty one (version 0) taken
// through every step. Steps are never changed once shipped: a later change is
// a new step at the end.
using Migration = std::vector<std::string_view>;

std::span<const Migration> migrations();

// The version this program writes: the number of its steps.
int bookVersion();

// Takes the book to bookVersion(), each step in its own transaction with the
// version it makes. A book of a later version is refused (Newer) and left as
// it is.
void migrate(Database& database);

// Applies the first `version` steps only: how tests make a book as an
// earlier program left it.
void migrateTo(Database& database, int version);

}  // namespace markhaven::storage
