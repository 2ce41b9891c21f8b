#include "storage/file_system_windows.hpp"

#include <windows.h>

#include "storage/file_identity.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return {
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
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

}  // namespace markhaven::services
