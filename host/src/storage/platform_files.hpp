#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_result.hpp"
#include "storage/write_scope.hpp"

// The few file operations the stores in the profile folder and the profile
// lock need that each system does its own way: platform_files.cpp does them
// with POSIX calls, platform_files_windows.cpp with Windows' wide ones. Paths
// are UTF-8 text on both.
namespace markhaven::services {

// The system's message for the problem, as the pages are told it:
// "No space left on device (os error 28)".
std::string describe(const FileProblem& problem);

// `name` inside `folder`, joined by the system's separator.
std::string pathIn(const std::string& folder, std::string_view name);

// Whether something other than a folder is at `path`.
bool holdsOtherThanFolder(const std::string& path);

// Makes `folder` and any missing folder above it, for the user alone (POSIX:
// 0700, and an existing folder loses what others may do there; Windows: the
// user's own %LOCALAPPDATA% keeps other users out).
Result<> makeProfileFolder(const std::string& folder);

// Why the user cannot add entries to `folder` (a read-only one), if so.
Result<> refusesNewEntries(const std::string& folder);

// What a read found: the bytes, and which file they came from whenever it
// was opened, so that only that file is set aside.
struct FileRead {
    std::string bytes;
    std::optional<FileIdentity> identity;
    std::optional<FileProblem> problem;
};

// Reads the regular file at `path` whole. Never waits on a FIFO or a device:
// anything but a file on disk is NotRegular, a folder Folder, and more than
// `limit` bytes TooLarge (read no further, so a file that never ends cannot
// fill memory).
FileRead readRegularFile(const std::string& path, std::size_t limit);

// Puts a new file holding `bytes` at `path` in one step, readable by the
// user alone: a crash or kill at any moment leaves the old file or the new
// one whole, and at most a temporary that removeStrayTemporaries finds.
Result<> replaceWhole(const std::string& path, std::string_view bytes);

// Removes the file at `path`; Missing when there is none.
Result<> removeFile(const std::string& path);

// Renames `from` to `to` and has the new name on disk; AlreadyThere, and
// nothing changed, when `to` exists.
Result<> renameNoReplace(const std::string& from, const std::string& to);

// Removes what a replace killed in the middle left in `folder`: temporaries
// of this program (see temporary_names.hpp) last changed at least `age`
// seconds ago, or all of them for an age of 0. Answers how many were removed.
int removeStrayTemporaries(const std::string& folder, int age);

// The local time of `time`.
std::tm localTime(std::time_t time);

// The profile's lock file, opened (created if missing) for the user alone and
// not handed on to child processes: the web view's helpers must not keep the
// lock. A descriptor on POSIX; a handle on Windows, whose kernel handles fit
// in 32 bits.
Result<int> openLockFile(const std::string& path);

// Takes the exclusive lock on an open lock file without waiting; Locked while
// another process holds it. The system drops it when the process ends,
// however it ends.
Result<> lockWithoutWaiting(int lockFile);

void closeLockFile(int lockFile);

}  // namespace markhaven::services
