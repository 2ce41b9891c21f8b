/*
 * Tests whether an address lies on the local origin and builds the address a window starts with.
 */
#include "shell/local_origin.hpp"

namespace markhaven::shell {

bool isLocalAddress(std::string_view address) {
    if (!address.starts_with(kLocalOrigin)) {
        return false;
    }
    // "/a" or nothing may follow the origin; ":80" may not.
    std::string_view rest = address.substr(kLocalOrigin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

std::string startAddress(std::string_view content) {
    std::string address(kLocalOrigin);
    address += '/';
    if (content != "index.html") {
        address += content;
    }
    return address;
}

}  // namespace markhaven::shell
