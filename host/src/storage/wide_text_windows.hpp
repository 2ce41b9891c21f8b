#pragma once

#include <string>
#include <string_view>

namespace markhaven::services {

// Windows speaks UTF-16; the pages and the host's own texts are UTF-8.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

}  // namespace markhaven::services
