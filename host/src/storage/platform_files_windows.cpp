#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "storage/file_system_windows.hpp"
#include "storage/handle_windows.hpp"
#include "storage/platform_files.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/temporary_names.hpp"
#include "storage/utf8_path.hpp"
#include "storage/wide_text_windows.hpp"

// The profile folder sits in the user's own %LOCALAPPDATA%, whose permissions
// already keep other users out: nothing here sets permissions.
namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

FileProblem lastProblem() {
    return problemOf(GetLastError());
}

std::uint64_t ticksOf(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Writes all of `bytes` to a new hidden temporary in `folder`, flushed to
// disk; answers its path.
Result<fs::path> writeTemporary(const fs::path& folder, std::string_view bytes) {
    std::optional<FileProblem> problem;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = folder / pathFromUtf8(newTemporaryName());
        Handle file{CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_HIDDEN, nullptr)};
        if (file.value == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            return lastProblem();
        }
        while (!problem && !bytes.empty()) {
            const auto block = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file.value, bytes.data(), block, &written, nullptr)) {
                problem = lastProblem();
            }
            bytes.remove_prefix(written);
        }
        if (!problem && !FlushFileBuffers(file.value)) {
            problem = lastProblem();
        }
        if (!problem) {
            return name;
        }
        CloseHandle(std::exchange(file.value, INVALID_HANDLE_VALUE));
        DeleteFileW(name.c_str());
        return *problem;
    }
    return problemOf(ERROR_FILE_EXISTS);
}

}  // namespace

FileProblem problemOf(DWORD error) {
    using Kind = FileProblem::Kind;
    const auto code = static_cast<int>(error);
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return {Kind::Missing, code};
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return {Kind::AlreadyThere, static_cast<int>(ERROR_ALREADY_EXISTS)};
        case kErrorIsAFolder:
            return {Kind::Folder, code};
        case ERROR_INVALID_FUNCTION:
            return {Kind::NotRegular, code};
        case ERROR_FILE_TOO_LARGE:
            return {Kind::TooLarge, code};
        case ERROR_LOCK_VIOLATION:
            return {Kind::Locked, code};
        default:
            return {Kind::Other, code};
    }
}

std::string describe(const FileProblem& problem) {
    return windowsSystemText(static_cast<std::uint32_t>(problem.code));
}

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + "\\" + std::string(name);
}

bool holdsOtherThanFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(pathFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

Result<> makeProfileFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(pathFromUtf8(folder), error);
    if (error) {
        return problemOf(ERROR_PATH_NOT_FOUND);
    }
    return {};
}

// Windows keeps no write permission on folders a program can ask about
// cheaply; a folder marked read-only is the user's word.
Result<> refusesNewEntries(const std::string& folder) {
    const DWORD attributes = GetFileAttributesW(pathFromUtf8(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return lastProblem();
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return problemOf(ERROR_ACCESS_DENIED);
    }
    return {};
}

FileRead readRegularFile(const std::string& path, std::size_t limit) {
    FileRead read;
    // Others may go on writing or renaming it. Folders open too (backup
    // semantics), to be named as such.
    Handle file{CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (file.value == INVALID_HANDLE_VALUE) {
        read.problem = lastProblem();
        return read;
    }
    if (GetFileType(file.value) != FILE_TYPE_DISK) {
        read.problem = problemOf(ERROR_INVALID_FUNCTION);
        return read;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.value, &information)) {
        read.problem = lastProblem();
        return read;
    }
    read.identity = identityOf(information);
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        read.problem = problemOf(kErrorIsAFolder);
        return read;
    }
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.value, buffer, sizeof buffer, &got, nullptr)) {
            read.problem = lastProblem();
        } else if (read.bytes.size() + got > limit) {
            read.problem = problemOf(ERROR_FILE_TOO_LARGE);
        } else if (got > 0) {
            read.bytes.append(buffer, got);
            continue;
        }
        return read;
    }
}

// Written to a temporary beside the file and flushed, then moved over it with
// write-through.
Result<> replaceWhole(const std::string& path, std::string_view bytes) {
    const fs::path target = pathFromUtf8(path);
    const auto temporary = writeTemporary(target.parent_path(), bytes);
    if (!temporary.ok()) {
        return temporary.problem();
    }
    if (!MoveFileExW(temporary.value().c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const FileProblem problem = lastProblem();
        DeleteFileW(temporary.value().c_str());
        return problem;
    }
    // The file was hidden while it had the temporary's name.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    return {};
}

Result<> removeFile(const std::string& path) {
    if (!DeleteFileW(pathFromUtf8(path).c_str())) {
        return lastProblem();
    }
    return {};
}

Result<> renameNoReplace(const std::string& from, const std::string& to) {
    if (!MoveFileExW(pathFromUtf8(from).c_str(), pathFromUtf8(to).c_str(),
                     MOVEFILE_WRITE_THROUGH)) {
        return lastProblem();
    }
    return {};
}

// A temporary that a write in progress still holds cannot be removed (it is
// opened without sharing); the age spares one just closed and not yet moved.
int removeStrayTemporaries(const std::string& folder, int age) {
    const fs::path base = pathFromUtf8(folder);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((base / L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    const std::uint64_t latest = ticksOf(now) - static_cast<std::uint64_t>(age) * kTicksPerSecond;
    int removed = 0;
    do {
        // Never a folder, nor a link to something else.
        const bool plainFile = (found.dwFileAttributes &
                                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
        if (plainFile && isTemporaryName(utf8FromWide(found.cFileName)) &&
            (age <= 0 || ticksOf(found.ftLastWriteTime) <= latest) &&
            DeleteFileW((base / found.cFileName).c_str())) {
            ++removed;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return local;
}

Result<int> openLockFile(const std::string& path) {
    // Not inherited (no security attributes asking for it).
    const HANDLE handle = CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return problemOf(GetLastError());
    }
    return static_cast<int>(HandleToLong(handle));
}

Result<> lockWithoutWaiting(int lockFile) {
    OVERLAPPED whole{};
    if (!LockFileEx(LongToHandle(lockFile), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                    MAXDWORD, MAXDWORD, &whole)) {
        return lastProblem();
    }
    return {};
}

void closeLockFile(int lockFile) {
    CloseHandle(LongToHandle(lockFile));
}

}  // namespace markhaven::services
