#include <windows.h>

#include "storage/file_writer.hpp"
#include "storage/handle_windows.hpp"
#include "storage/in_place_journal.hpp"
#include "storage/platform_files.hpp"
#include "storage/replace_file_windows.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/temporary_names.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// The new file, removed again unless it took the target's place.
struct NewFile {
    Handle handle;
    fs::path name;

    ~NewFile() {
        if (handle.value != INVALID_HANDLE_VALUE) {
            CloseHandle(handle.value);
            handle.value = INVALID_HANDLE_VALUE;
        }
        if (!name.empty()) {
            DeleteFileW(name.c_str());
        }
    }
};

DWORD create(NewFile& file, const fs::path& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = folder / pathFromUtf8(newTemporaryName());
        file.handle.value = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file.handle.value != INVALID_HANDLE_VALUE) {
            file.name = std::move(name);
            return ERROR_SUCCESS;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return GetLastError();
        }
    }
    return ERROR_FILE_EXISTS;
}

// Writes the bytes and has them on disk before the file takes the target's
// name, so a crash cannot leave a short file behind.
DWORD fill(NewFile& file, std::span<const std::uint8_t> contents) {
    while (!contents.empty()) {
        const auto block = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file.handle.value, contents.data(), block, &written, nullptr)) {
            return GetLastError();
        }
        contents = contents.subspan(written);
    }
    if (!FlushFileBuffers(file.handle.value)) {
        return GetLastError();
    }
    CloseHandle(file.handle.value);
    file.handle.value = INVALID_HANDLE_VALUE;
    return ERROR_SUCCESS;
}

// The reasons a replace fails when another program holds the target open.
bool heldOpenElsewhere(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_USER_MAPPED_FILE;
}

using Step = WriteProblem::Step;

// The text of a write's problem is the system's message for its code.
FileProblem systemProblem(DWORD error) {
    return {FileProblem::Kind::Other, static_cast<int>(error)};
}

// A replace that could be neither finished nor undone leaves the bytes under
// other names; the answer names them, so the teacher can put them back.
WriteProblem keptBeside(const Replaced& replaced) {
    SetFileAttributesW(replaced.newKeptAs.c_str(), FILE_ATTRIBUTE_NORMAL);
    return {Step::Reaching, systemProblem(replaced.error), std::nullopt,
            utf8FromPath(replaced.newKeptAs),
            replaced.oldKeptAs.empty() ? std::string() : utf8FromPath(replaced.oldKeptAs)};
}

}  // namespace

// The Windows form: the bytes go to a new file beside the target, flushed,
// which then replaces it in one step. ReplaceFileW keeps the replaced file's
// attributes, security and creation time, as the POSIX writer keeps owner and
// permissions, so no file is ever written in place and no journal is kept. A
// file that another program holds open (a spreadsheet program has it) is left
// untouched, and the answer says why.
Result<void, WriteProblem> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     const std::string& /*journalFolder*/) {
    const auto cannotOpen = [](DWORD error) {
        return WriteProblem{
            Step::Reaching,
            systemProblem(heldOpenElsewhere(error) ? ERROR_SHARING_VIOLATION : error)};
    };

    const fs::path path = pathFromUtf8(target);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) {
        return cannotOpen(GetLastError());
    }
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return cannotOpen(kErrorIsAFolder);
    }
    // Writing would change a file the user marked read-only.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return cannotOpen(ERROR_ACCESS_DENIED);
    }
    if (exists) {
        // Asks for the access a replace needs, sharing nothing with writers:
        // a program that holds the file open answers now, before any work.
        Handle probe{CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr)};
        if (probe.value == INVALID_HANDLE_VALUE) {
            return cannotOpen(GetLastError());
        }
        if (GetFileType(probe.value) != FILE_TYPE_DISK) {
            return WriteProblem{
                Step::Reaching,
                {FileProblem::Kind::NotRegular, static_cast<int>(ERROR_INVALID_FUNCTION)}};
        }
    }

    removeStrayTemporaries(utf8FromPath(path.parent_path()), kStrayTemporaryAgeSeconds);
    NewFile file;
    if (const DWORD error = create(file, path.parent_path())) {
        return cannotOpen(error);
    }
    if (const DWORD error = fill(file, contents)) {
        return WriteProblem{Step::Writing, systemProblem(error)};
    }
    if (exists) {
        const Replaced replaced = replaceKeepingOneCopy(path, file.name);
        if (!replaced.newKeptAs.empty()) {
            file.name.clear();
            return keptBeside(replaced);
        }
        if (replaced.error != ERROR_SUCCESS) {
            return cannotOpen(replaced.error);
        }
    } else if (!MoveFileExW(file.name.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return cannotOpen(GetLastError());
    }
    file.name.clear();
    // The new file was hidden while it had its temporary name.
    SetFileAttributesW(path.c_str(), exists ? attributes : FILE_ATTRIBUTE_NORMAL);
    return {};
}

// Writes on Windows never go in place (see writeFile): nothing is torn.
UnfinishedWrites restoreUnfinishedInPlaceWrites(const std::string& /*folder*/) {
    return {};
}

}  // namespace markhaven::services
