#include <windows.h>

#include <algorithm>

#include "storage/file_reader.hpp"
#include "storage/file_system_windows.hpp"
#include "storage/handle_windows.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {

Result<std::vector<std::uint8_t>> readFile(const std::string& source,
                                           const std::optional<FileIdentity>& expected) {
    using Kind = FileProblem::Kind;
    const FileProblem tooLarge{Kind::TooLarge, ERROR_FILE_TOO_LARGE};
    // Others may go on writing or renaming it: a spreadsheet program keeps its
    // files open. Folders open too (backup semantics), to be named as such.
    const Handle file{CreateFileW(pathFromUtf8(source).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (file.value == INVALID_HANDLE_VALUE) {
        return problemOf(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.value) != FILE_TYPE_DISK) {
        return FileProblem{Kind::NotRegular, ERROR_INVALID_FUNCTION};
    }
    if (!GetFileInformationByHandle(file.value, &information)) {
        return problemOf(GetLastError());
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileProblem{Kind::Folder, static_cast<int>(kErrorIsAFolder)};
    }
    // The file opened must be the one granted, not one swapped in since.
    if (expected && identityOf(information) != *expected) {
        return FileProblem{Kind::NotTheChosenFile, 0};
    }
    const auto size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (size > kLargestFileRead) {
        return tooLarge;
    }
    // Read to the end rather than to the size seen: the file may be growing.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kLargestFileRead) {
                return tooLarge;
            }
            bytes.resize(std::min(bytes.size() * 2, kLargestFileRead + 1));
        }
        DWORD got = 0;
        if (!ReadFile(file.value, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled),
                      &got, nullptr)) {
            return problemOf(GetLastError());
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > kLargestFileRead) {
        return tooLarge;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace markhaven::services
