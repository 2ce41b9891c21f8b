#include <windows.h>

#include <algorithm>

#include "storage/file_reader.hpp"
#include "storage/file_system_windows.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {

std::optional<std::string> readFile(const std::string& source, std::vector<std::uint8_t>& bytes,
                                    std::string_view requestedPath,
                                    const std::optional<FileIdentity>& expected) {
    const std::string named = "path: " + std::string(requestedPath) + ": ";
    const auto systemFailure = [&](DWORD error) { return named + windowsSystemText(error); };
    const std::string tooLarge = named + "the file is larger than 16 MiB";

    // Others may go on writing or renaming it: a spreadsheet program keeps its
    // files open. Folders open too (backup semantics), to be named as such.
    const HANDLE file = CreateFileW(pathFromUtf8(source).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return systemFailure(GetLastError());
    }
    const auto failing = [file](std::string text) {
        CloseHandle(file);
        return text;
    };
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return failing(named + "not a regular file");
    }
    if (!GetFileInformationByHandle(file, &information)) {
        return failing(systemFailure(GetLastError()));
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failing(systemFailure(kErrorIsAFolder));
    }
    // The file opened must be the one granted, not one swapped in since.
    if (expected && identityOf(information) != *expected) {
        return failing(named + kNotTheChosenFile);
    }
    const auto size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (size > kLargestFileRead) {
        return failing(tooLarge);
    }
    // Read to the end rather than to the size seen: the file may be growing.
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kLargestFileRead) {
                return failing(tooLarge);
            }
            bytes.resize(std::min(bytes.size() * 2, kLargestFileRead + 1));
        }
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &got,
                      nullptr)) {
            return failing(systemFailure(GetLastError()));
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    CloseHandle(file);
    if (filled > kLargestFileRead) {
        return tooLarge;
    }
    bytes.resize(filled);
    return std::nullopt;
}

}  // namespace markhaven::services
