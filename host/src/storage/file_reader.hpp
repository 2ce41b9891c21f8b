#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/write_scope.hpp"

namespace markhaven::services {

// The largest file a page may read: far beyond any class's scores, and still
// quick to hand to the page.
constexpr std::size_t kLargestFileRead = std::size_t{16} * 1024 * 1024;

// The failure's end when a granted path names another file than it did.
inline constexpr const char* kNotTheChosenFile = "not the file that was chosen";

// Reads the regular file at `source` into `bytes`. Never waits on a FIFO or a
// device: they are refused, as is anything larger than kLargestFileRead.
// Answers the failure text, or nothing once the bytes are read. Failure texts
// name `requestedPath`, the path as the page sent it:
//   "path: <requestedPath>: <system message> (os error N)" when the file cannot
//   be opened or read (a folder gives "Is a directory"),
//   "path: <requestedPath>: not a regular file" for a FIFO, device or socket,
//   "path: <requestedPath>: the file is larger than 16 MiB",
//   "path: <requestedPath>: not the file that was chosen" when `expected` is
//   given and the file opened is another one (the path was swapped since).
std::optional<std::string> readFile(const std::string& source, std::vector<std::uint8_t>& bytes,
                                    std::string_view requestedPath,
                                    const std::optional<FileIdentity>& expected = std::nullopt);

}  // namespace markhaven::services
