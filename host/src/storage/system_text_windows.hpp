#pragma once

#include <cstdint>
#include <string>

namespace markhaven::services {

// The system's message for a Windows error code (GetLastError), in UTF-8 and
// in the user's language, as the pages are told it:
// "The process cannot access the file because it is being used by another
// process. (os error 32)".
std::string windowsSystemText(std::uint32_t error);

// ERROR_DIRECTORY_NOT_SUPPORTED, which mingw-w64's headers lack: a folder
// where a file was asked for.
inline constexpr std::uint32_t kErrorIsAFolder = 336;

}  // namespace markhaven::services
