#pragma once

#include <string_view>

namespace markhaven::pages {

// The origin the program serves its pages from.
inline constexpr std::string_view kOrigin = "markhaven://localhost";

}  // namespace markhaven::pages
