#pragma once

#include <string>
#include <string_view>

namespace markhaven::pages {

// The store key a page name stands for, read as a path: "/" and "\" both
// separate parts, empty and "." parts are dropped, ".." stays, and the key is
// "/" followed by the parts joined with "/".
std::string storeKey(std::string_view name);

}  // namespace markhaven::pages
