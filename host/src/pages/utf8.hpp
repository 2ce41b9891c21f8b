#pragma once

#include <string>
#include <string_view>

namespace markhaven::pages {

// Copies `bytes`, replacing each maximal invalid UTF-8 subsequence with U+FFFD
// (the replacement rule of the WHATWG decoder). Valid text passes unchanged.
std::string replaceInvalidUtf8(std::string_view bytes);

}  // namespace markhaven::pages
