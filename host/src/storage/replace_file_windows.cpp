#include "storage/replace_file_windows.hpp"

#include "storage/temporary_names.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

Replaced failedWith(DWORD error) {
    Replaced replaced;
    replaced.error = error;
    return replaced;
}

bool present(const fs::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool moveTo(const fs::path& from, const fs::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}

// The target is gone and the old bytes are at `backup` (or nowhere, when the
// replace kept no backup): the new bytes take the target's name, or else the
// old ones go back to it.
Replaced finishOrUndo(const fs::path& target, const fs::path& replacement, const fs::path& backup,
                      DWORD error) {
    if (moveTo(replacement, target)) {
        DeleteFileW(backup.c_str());
        return {};
    }
    if (present(backup) && moveTo(backup, target)) {
        return failedWith(error);
    }
    // Out of the sweep's way, if the folder still lets it be renamed at all.
    fs::path kept = replacement;
    kept += L"-new";
    return {.error = error,
            .newKeptAs = moveTo(replacement, kept) ? kept : replacement,
            .oldKeptAs = present(backup) ? backup : fs::path()};
}

}  // namespace

BOOL systemReplace(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
    return ReplaceFileW(replaced, replacement, backup,
                        REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                        nullptr);
}

Replaced replaceKeepingOneCopy(const fs::path& target, const fs::path& replacement,
                               const ReplaceCall& replace) {
    const fs::path backup = target.parent_path() / pathFromUtf8(newTemporaryName() + "-old");
    if (replace(target.c_str(), replacement.c_str(), backup.c_str())) {
        DeleteFileW(backup.c_str());
        return {};
    }
    const DWORD error = GetLastError();
    switch (error) {
        // The replacement could not be renamed. With a backup name both files
        // keep their names; without, the target is gone.
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
            if (present(target)) {
                return failedWith(error);
            }
            return finishOrUndo(target, replacement, backup, error);
        // The replacement could not be moved: it keeps its name, and the old
        // file survives under the backup's.
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
            return finishOrUndo(target, replacement, backup, error);
        // Nothing changed (ERROR_UNABLE_TO_REMOVE_REPLACED and the others).
        default:
            if (!present(target) && present(backup)) {
                return finishOrUndo(target, replacement, backup, error);
            }
            return failedWith(error);
    }
}

}  // namespace markhaven::services
