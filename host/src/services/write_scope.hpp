#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace markhaven::services {

// The absolute path in the system's own spelling, "." and empty components
// dropped and ".." applied, or nothing when the path is not absolute or holds
// a NUL character (see path_style.hpp).
std::optional<std::string> normalisedPath(std::string_view path);

// The paths the pages may write: the files chosen in the save dialog or dropped
// on the window, and the direct entries of dropped folders. Nothing is
// writable at start, and nothing is removed until the process ends. Every
// comparison is between normalised paths, so ".", ".." and doubled separators
// cannot reach outside what was granted; on Windows letter case does not
// tell paths apart.
class WriteScope {
  public:
    // Both answer false, granting nothing, when the path is not absolute.
    [[nodiscard]] bool allowFile(std::string_view path);
    [[nodiscard]] bool allowFolder(std::string_view path);

    // The normalised path to write when `path` may be written, or nothing.
    std::optional<std::string> permit(std::string_view path) const;

    // The failure text for a path that may not be written.
    static std::string refusal(std::string_view path);

  private:
    std::set<std::string, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
};

}  // namespace markhaven::services
