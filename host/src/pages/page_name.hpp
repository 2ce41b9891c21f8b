#pragma once

#include <string>
#include <string_view>

namespace markhaven::pages {

// The page a request address names: the path below `origin` without query,
// fragment, one final "/" and the leading "/", percent-decoded (invalid UTF-8
// becomes U+FFFD). The origin's root, and any address outside the origin, name
// "index.html".
std::string pageName(std::string_view address, std::string_view origin);

}  // namespace markhaven::pages
