#pragma once

#include <optional>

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

}  // namespace markhaven::storage
