#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "storage/file_result.hpp"

namespace markhaven::storage {

// Why a file an earlier version kept in the profile folder is not taken in:
// it could not be read (`file` says why: TooLarge and NotRegular among them),
// or what it holds is not what that version wrote.
struct OldFileProblem {
    enum class Kind { Unreadable, Empty, NestedTooDeep, NotJson, NotItsShape };
    Kind kind;
    std::optional<FileProblem> file;
};

// The bytes of the earlier version's file at `path`, a regular file of at
// most `limit` bytes (a pipe or a device put in its place would hold the
// worker forever); nothing when there is no such file.
Result<std::optional<std::string>, OldFileProblem> readOldFile(const std::string& path,
                                                               std::size_t limit);

}  // namespace markhaven::storage
