#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

namespace markhaven::services {

// ReplaceFileW's own signature, narrowed to the names: the system's call, or
// a test's stand-in that leaves one of its documented end states.
using ReplaceCall =
    std::function<BOOL(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup)>;
BOOL systemReplace(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup);

// Where the bytes are after a replace.
struct Replaced {
    // ERROR_SUCCESS: the new bytes are at the target and nothing is left beside it.
    DWORD error = ERROR_SUCCESS;
    // The new bytes could be neither placed nor dropped safely: they stay
    // under this name (the replacement's, or one the stray-temporary sweep
    // does not take), which the caller must keep.
    std::filesystem::path newKeptAs;
    // The old bytes survive only under this name (empty when they are at the
    // target, or were replaced).
    std::filesystem::path oldKeptAs;
};

// Replaces `target` with `replacement` (both in one folder), keeping the old
// file under a backup name while the replace runs, so that each of
// ReplaceFileW's partial failures is finished or undone: never is the only
// copy of either the old or the new bytes removed. The backup's name is one
// that the stray-temporary sweep does not take.
Replaced replaceKeepingOneCopy(const std::filesystem::path& target,
                               const std::filesystem::path& replacement,
                               const ReplaceCall& replace = systemReplace);

}  // namespace markhaven::services
