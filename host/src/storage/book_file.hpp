#pragma once

#include <cstdint>
#include <string>

#include "storage/sqlite_handles.hpp"

namespace markhaven::storage {

// A book of a school year holds a few thousand scores, well under a
// megabyte; one past this is not a teacher's book and is not opened, so
// checking it cannot hold up the start.
inline constexpr std::uintmax_t kLargestBook = 64u << 20;

// Opens the book at `path`, making an empty one there when there is none,
// readable by the user alone, and takes it to the schema of this program.
// Throws BookError, and leaves the file as it found it, when what is there
// is not a regular file (a FIFO, a device, a link), is larger than
// kLargestBook, is not an SQLite database or a sound one, cannot be written,
// stays locked by another program, or is of a later version.
Database openBookFile(const std::string& path);

// A book held in memory only, where the profile cannot keep one.
Database openBookInMemory();

}  // namespace markhaven::storage
