#pragma once

#include <optional>
#include <string>

namespace markhaven::services {

// The one line to say at start when the profile folder cannot keep what the
// program stores there (a file in its place, a read-only folder), or nothing
// when it can. A missing folder is made, readable by the user alone.
std::optional<std::string> profileFolderProblem(const std::string& folder);

}  // namespace markhaven::services
