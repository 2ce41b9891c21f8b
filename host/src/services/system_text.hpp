#pragma once

#include <string>
#include <system_error>

namespace markhaven::services {

// The system's message for an error number, as the pages are told it:
// "No space left on device (os error 28)".
inline std::string systemText(int error) {
    return std::system_category().message(error) + " (os error " + std::to_string(error) + ")";
}

}  // namespace markhaven::services
