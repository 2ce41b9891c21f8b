#include "services/file_system_windows.hpp"

#include <windows.h>

#include "services/file_identity.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {

std::uint32_t makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? ERROR_PATH_NOT_FOUND : ERROR_SUCCESS;
}

std::uint32_t readWhole(const std::filesystem::path& path, std::string& bytes, std::size_t limit,
                        FileIdentity* identity) {
    // Others may go on writing or renaming it. Folders open too (backup
    // semantics), to be named as such.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    DWORD error = ERROR_SUCCESS;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        error = ERROR_INVALID_FUNCTION;
    } else if (!GetFileInformationByHandle(file, &information)) {
        error = GetLastError();
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = kErrorIsAFolder;
    } else if (identity != nullptr) {
        *identity = identityOf(information);
    }
    char buffer[16384];
    while (error == ERROR_SUCCESS) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            error = GetLastError();
        } else if (got == 0) {
            break;
        } else if (bytes.size() + got > limit) {
            error = ERROR_FILE_TOO_LARGE;
        } else {
            bytes.append(buffer, got);
        }
    }
    CloseHandle(file);
    return error;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information) {
    // The high half is widened before the shift, which 32 bits could not hold: high 1 and low 2
    // give 0x100000002.
    return {
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    // Access 0 asks for neither reading nor writing, and FILE_FLAG_BACKUP_SEMANTICS lets a folder
    // be opened too.
    const HANDLE file = CreateFileW(pathFromUtf8(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? std::optional(identityOf(information)) : std::nullopt;
}

std::uint32_t replaceWithText(const std::filesystem::path& path,
                              const std::filesystem::path& temporary, std::string_view text) {
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    DWORD error = ERROR_SUCCESS;
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    CloseHandle(file);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error == ERROR_SUCCESS) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    } else {
        DeleteFileW(temporary.c_str());
    }
    return error;
}

bool isMissing(std::uint32_t error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace markhaven::services
