#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace markhaven::services {

// A class list as the score page keeps it:
//   { "students": [[numberText, name], …], "source": <the file's name>,
//     "sheet": <the sheet it was read from, or null> }
// The texts are the page's own; the host checks the shape only.

// What keeps `list` from being a class list, e.g. "students[3][1] contains a
// NUL character", or nothing when it is one. A number text must be non-empty
// and at most 64 bytes, a name at most 256 bytes, the source non-empty and at
// most 1024; no text may hold NUL. Other members are ignored.
std::optional<std::string> classListProblem(const nlohmann::json& list);

// The file's text for a list that has the shape: its three members in the
// order above, on one line.
std::string classListText(const nlohmann::json& list);

}  // namespace markhaven::services
