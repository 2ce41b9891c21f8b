/*
 * Judges the profile folder from one attribute query: a missing path is created, while an existing
 * one must be a directory without the read-only attribute. The outcome is one line of text, or
 * nothing when no problem was found.
 */
#include <windows.h>

#include <filesystem>

#include "services/profile_folder_check.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {
namespace {

std::string problemLine(const std::string& folder, const std::string& reason) {
    return "markhaven: the profile folder " + folder + " cannot be used (" + reason +
           "); settings and the draft will not be kept";
}

}  // namespace

// The folder sits in the user's own %LOCALAPPDATA%, whose permissions already
// keep other users out.
std::optional<std::string> profileFolderProblem(const std::string& folder) {
    const std::filesystem::path path = pathFromUtf8(folder);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Read at once, before another system call can replace the thread's last error.
        const DWORD error = GetLastError();
        // These two codes mean the path is missing; any other, such as access denied, is reported
        // as the problem.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            return problemLine(folder, windowsSystemText(error));
        }
        std::error_code made;
        std::filesystem::create_directories(path, made);
        return made ? std::optional(problemLine(folder, made.message())) : std::nullopt;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return problemLine(folder, "it is not a folder");
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return problemLine(folder, windowsSystemText(ERROR_ACCESS_DENIED));
    }
    return std::nullopt;
}

}  // namespace markhaven::services
