#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "storage/file_result.hpp"

namespace markhaven::services {

// The largest file the program writes: a score list's CSV stays under a third
// of it even for a draft of the largest size kept (16 MiB), and a report's
// workbook is smaller still. A file written in place that is larger now is
// refused rather than read whole; so is a write session that would grow past it.
inline constexpr std::size_t kLargestWrite = std::size_t{64} << 20;

// Why a write failed.
struct WriteProblem {
    // Reaching: the file could not be created, opened or put in place (or is
    // no regular file); Writing: its bytes failed to go.
    enum class Step { Reaching, Writing };
    Step step;
    FileProblem problem;
    // An in-place write that failed and whose old bytes could not be put back.
    std::optional<FileProblem> notPutBack = std::nullopt;
    // A replace that could be neither finished nor undone (Windows): where the
    // new bytes, and the old ones when they moved, are kept.
    std::string newKeptAs = {};
    std::string oldKeptAs = {};
};

// Makes the file at `target` hold exactly `contents`, creating it or writing
// into the file that is there, which keeps its identity: a symbolic link is
// followed to the file it names; links, owner, group and permissions stay as
// they were, except set-user-ID and set-group-ID, which are dropped. A failed
// or interrupted write leaves any earlier contents as they were, and no stray
// file beside them. A FIFO, device or socket is NotRegular.
// A file written in place has its old bytes kept in `journalFolder` meanwhile
// (see in_place_journal.hpp), so that a kill cannot leave it torn for good.
Result<void, WriteProblem> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     const std::string& journalFolder = {});

}  // namespace markhaven::services
