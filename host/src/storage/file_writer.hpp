#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace markhaven::services {

// The largest file the program writes: a score list's CSV stays under a third
// of it even for a draft of the largest size kept (16 MiB), and a report's
// workbook is smaller still. A file written in place that is larger now is
// refused rather than read whole; so is a write session that would grow past it.
inline constexpr std::size_t kLargestWrite = std::size_t{64} << 20;

// Makes the file at `target` hold exactly `contents`, creating it or writing
// into the file that is there, which keeps its identity: a symbolic link is
// followed to the file it names; links, owner, group and permissions stay as
// they were, except set-user-ID and set-group-ID, which are dropped. A failed
// or interrupted write leaves any earlier contents as they were, and no stray
// file beside them.
// A file written in place has its old bytes kept in `journalFolder` meanwhile
// (see in_place_journal.hpp), so that a kill cannot leave it torn for good.
// Answers the failure text, or nothing once the file is in place. Failure texts
// name `requestedPath`, the path as the page sent it:
//   "path: <requestedPath>: <system message> (os error N)" when the file cannot
//   be created, opened or put in place,
//   "path: <requestedPath>: not a regular file" for a FIFO, device or socket,
//   and "<system message> (os error N)" when writing its bytes fails.
std::optional<std::string> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     std::string_view requestedPath,
                                     const std::string& journalFolder = {});

}  // namespace markhaven::services
