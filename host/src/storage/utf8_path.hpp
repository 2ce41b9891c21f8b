#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace markhaven::services {

// Paths travel between the pages and the host as UTF-8 text. On Windows a
// narrow path means the system's code page, so a name such as 成绩.csv must be
// made wide from its UTF-8 bytes, never from the narrow string as it stands.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace markhaven::services
