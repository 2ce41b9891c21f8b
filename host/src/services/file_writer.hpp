#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace markhaven::services {

// Makes the file at `target` hold exactly `contents`, creating or replacing it.
// The bytes go to a new file in the same folder that is then renamed over the
// target, so a failed or interrupted write leaves any earlier file as it was.
// A symbolic link at `target` is replaced, never followed.
// Answers the failure text, or nothing once the file is in place. Failure texts
// name `requestedPath`, the path as the page sent it:
//   "path: <requestedPath>: <system message> (os error N)" when the file cannot
//   be created or put in place, and "<system message> (os error N)" when
//   writing its bytes fails.
std::optional<std::string> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     std::string_view requestedPath);

}  // namespace markhaven::services
