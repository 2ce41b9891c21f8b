#pragma once

#include <string>
#include <string_view>

#include "storage/file_result.hpp"
#include "storage/file_writer.hpp"

namespace markhaven::services {

// What the page is told when a file it named cannot be read, or is not the
// file granted: "path: <requestedPath>: " and why, the path as the page sent
// it: "not a regular file" for a FIFO, device or socket, "the file is larger
// than 16 MiB", "not the file that was chosen", else the system's message
// ("Is a directory (os error 21)" for a folder).
std::string fileProblemText(std::string_view requestedPath, const FileProblem& problem);

// What the page is told when a write fails: "path: <requestedPath>: " and why
// when the file could not be reached ("not a regular file" for a FIFO, device
// or socket, else the system's message), the system's message alone when its
// bytes failed to go; then "; the earlier contents could not be put back: …"
// when an in-place write could not undo itself, or "; the new contents are
// kept in …[, the old ones in …]" when a replace left them under other names.
std::string writeProblemText(std::string_view requestedPath, const WriteProblem& problem);

}  // namespace markhaven::services
