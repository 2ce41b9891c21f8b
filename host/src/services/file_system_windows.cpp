#include "services/file_system_windows.hpp"

#include <windows.h>

namespace markhaven::services {

std::uint32_t makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? ERROR_PATH_NOT_FOUND : ERROR_SUCCESS;
}

std::uint32_t readWhole(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    DWORD error = GetFileType(file) == FILE_TYPE_DISK ? ERROR_SUCCESS : ERROR_INVALID_FUNCTION;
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
