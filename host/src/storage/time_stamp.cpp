#include "storage/time_stamp.hpp"

#include "storage/platform_files.hpp"

namespace markhaven::storage {

std::string fileTimeStamp(std::time_t time) {
    const std::tm local = localTime(time);
    char text[32];
    // Only the characters written: on failure strftime leaves the buffer undefined.
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return {text, length};
}

}  // namespace markhaven::storage
