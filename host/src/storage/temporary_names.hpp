#pragma once

#include <string>
#include <string_view>

namespace markhaven::services {

// The name of a temporary this program writes beside a file before it takes
// the file's place: ".markhaven-" and eight random letters and digits. Short,
// so that a target name near the length limit still leaves room.
std::string newTemporaryName();

// Whether `name` (a folder entry's name) is one that newTemporaryName makes.
bool isTemporaryName(std::string_view name);

// Exports into one folder may overlap; a temporary there older than this is
// no other export's, but one a killed program left.
inline constexpr int kStrayTemporaryAgeSeconds = 60;

}  // namespace markhaven::services
