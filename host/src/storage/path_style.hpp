#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace markhaven::services {

// How the system spells paths: POSIX ("/home/t/a.csv"), or Windows
// ("C:\Users\t\a.csv", "\\server\share\a.csv"; "/" separates too, and letter
// case does not tell names apart).
enum class PathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr PathStyle kSystemPathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kSystemPathStyle = PathStyle::Posix;
#endif

// The absolute path with "." and empty components dropped and ".." applied,
// never above its root ("/", "C:\" or "\\server\share"), its separators the
// system's own; or nothing when the path is not absolute or holds a NUL
// character. Windows paths that name a device or the raw namespace ("\\?\",
// "\\.\") and drive-relative ones ("C:a.csv", "\a.csv") count as not absolute.
std::optional<std::string> normalisedPath(std::string_view path, PathStyle style);

// The folder a normalised path is in; a root is its own folder.
std::string parentOf(std::string_view normalised, PathStyle style);

// What two normalised paths are told apart by: the path itself, or under
// Windows the path with ASCII letters in lower case. Other letters keep their
// case, so such a name written differently is refused, never let through.
std::string comparisonKey(std::string_view normalised, PathStyle style);

}  // namespace markhaven::services
