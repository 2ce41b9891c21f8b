#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "services/write_scope.hpp"

// The file work the Windows stores share. Functions answer ERROR_SUCCESS (0)
// or the Windows error code.
namespace markhaven::services {

// Makes `folder` and any missing folder above it. It sits in the user's own
// %LOCALAPPDATA%, whose permissions already keep other users out.
std::uint32_t makeFolder(const std::filesystem::path& folder);

// Reads the regular file at `path` to its end into `bytes`, and tells which
// file it was in `identity` when given; a file larger than `limit` gives
// ERROR_FILE_TOO_LARGE, a folder kErrorIsAFolder, anything but a file on disk
// ERROR_INVALID_FUNCTION.
std::uint32_t readWhole(const std::filesystem::path& path, std::string& bytes, std::size_t limit,
                        FileIdentity* identity = nullptr);

// Which file an open handle holds: the volume's serial number and the file's
// index, as GetFileInformationByHandle answers them.
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information);

// Puts `text` at `path` in one step: written to `temporary` beside it and
// flushed, then moved over it with write-through. A failure removes the
// temporary and leaves the file as it was.
std::uint32_t replaceWithText(const std::filesystem::path& path,
                              const std::filesystem::path& temporary, std::string_view text);

// Whether an error means the file or its folder is not there.
bool isMissing(std::uint32_t error);

}  // namespace markhaven::services
