#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace markhaven::services {

// Where a file must keep its identity it is written in place, and a kill in
// the middle would leave it half new, half old. So its old bytes are first
// kept whole in the profile folder (in-place-<device>-<inode>.journal, for
// the user alone) and removed once the new bytes are on disk; the next start
// puts back any file whose write never finished. Without a folder, nothing
// is kept.
class InPlaceJournal {
  public:
    explicit InPlaceJournal(std::string folder) : folder_(std::move(folder)) {}
    InPlaceJournal(const InPlaceJournal&) = delete;
    InPlaceJournal& operator=(const InPlaceJournal&) = delete;
    // A write that failed cleanly has put the old bytes back itself.
    ~InPlaceJournal() { finish(); }

    // Keeps `old`, the bytes of `path` (the file `opened` describes), before
    // they are overwritten. Answers 0 or the error number.
    int keep(const std::string& path, const struct stat& opened, std::span<const std::uint8_t> old);

    // The new bytes are on disk: the copy goes.
    void finish();

  private:
    std::string folder_;
    std::string kept_;
};

// Puts back each file an in-place write was killed in the middle of, if it is
// still the same file, and removes the copies. Answers how many were put back.
int restoreUnfinishedInPlaceWrites(const std::string& folder);

}  // namespace markhaven::services
