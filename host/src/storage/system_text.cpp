#include "storage/system_text.hpp"

#include <cstring>

namespace markhaven::services {
namespace {

// strerror_r comes in two kinds: the GNU one answers the text, the POSIX one
// fills the buffer and answers 0.
[[maybe_unused]] const char* messageFrom(const char* text, const char*) {
    return text;
}
[[maybe_unused]] const char* messageFrom(int failed, const char* buffer) {
    return failed == 0 ? buffer : "Unknown error";
}

}  // namespace

std::string systemText(int error) {
    char buffer[256] = {};
    const char* message = messageFrom(strerror_r(error, buffer, sizeof buffer), buffer);
    return std::string(message) + " (os error " + std::to_string(error) + ")";
}

}  // namespace markhaven::services
