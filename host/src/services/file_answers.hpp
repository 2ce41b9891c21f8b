#pragma once

#include <string>
#include <string_view>

#include "storage/file_result.hpp"

namespace markhaven::services {

// What the page is told when a file it named cannot be read, or is not the
// file granted: "path: <requestedPath>: " and why, the path as the page sent
// it: "not a regular file" for a FIFO, device or socket, "the file is larger
// than 16 MiB", "not the file that was chosen", else the system's message
// ("Is a directory (os error 21)" for a folder).
std::string fileProblemText(std::string_view requestedPath, const FileProblem& problem);

}  // namespace markhaven::services
