#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_result.hpp"
#include "storage/write_scope.hpp"

namespace markhaven::services {

// The largest file a page may read: far beyond any class's scores, and still
// quick to hand to the page.
constexpr std::size_t kLargestFileRead = std::size_t{16} * 1024 * 1024;

// Reads the regular file at `source` whole. Never waits on a FIFO or a
// device: they are NotRegular, a folder is Folder, anything larger than
// kLargestFileRead TooLarge, and NotTheChosenFile when `expected` is given and
// the file opened is another one (the path was swapped since).
Result<std::vector<std::uint8_t>> readFile(
    const std::string& source, const std::optional<FileIdentity>& expected = std::nullopt);

}  // namespace markhaven::services
