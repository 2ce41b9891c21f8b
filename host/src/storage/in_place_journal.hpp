#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "storage/file_result.hpp"
#include "storage/recovered_copies.hpp"

namespace markhaven::services {

// Where a file must keep its identity it is written in place, and a kill in
// the middle would leave it half new, half old. So its old bytes and the new
// ones are first kept in the profile folder (in-place-<device>-<inode>.journal,
// for the user alone) and removed once the new bytes are on disk; the next
// start puts back any file whose bytes prove that write was torn. Without a
// folder, nothing is kept.
class InPlaceJournal {
  public:
    explicit InPlaceJournal(std::string folder) : folder_(std::move(folder)) {}
    InPlaceJournal(const InPlaceJournal&) = delete;
    InPlaceJournal& operator=(const InPlaceJournal&) = delete;
    // A write that failed cleanly has put the old bytes back itself.
    ~InPlaceJournal() { finish(); }

    // Keeps `old`, the bytes of `path` (the file `opened` describes), and
    // `written`, the bytes about to go over them.
    Result<> keep(const std::string& path, const struct stat& opened,
                  std::span<const std::uint8_t> old, std::span<const std::uint8_t> written);

    // The new bytes are on disk: the copy goes.
    void finish();

  private:
    std::string folder_;
    std::string kept_;
};

// What a file's bytes say about the in-place write a journal records.
enum class TornWrite {
    Untouched,  // the old bytes, as they were
    Finished,   // the new bytes, whole
    Torn,       // the new bytes up to some point, the old ones from there
    Changed,    // anything else: written since by someone, or another file
};

// Judges `found` against the write of `written` over `old`. A torn write has
// the size of one of the two (room for the new bytes is taken first, so past
// the old bytes' end it holds zeros until written).
TornWrite judgeTornWrite(std::span<const std::uint8_t> old, std::span<const std::uint8_t> written,
                         std::span<const std::uint8_t> found);

// A copy is kept beside the file, or in the profile folder where the file's
// folder takes no new entry.
struct UnfinishedWrites {
    int restored = 0;
    std::vector<RecoveredCopy> recovered;
};

// Puts back each file whose in-place write a kill tore, if it is still the
// same file with bytes only that write can have left; keeps the old bytes of
// a file changed since as a recovered copy; refuses a journal that does not
// match the file it names, or is larger than any write makes; and removes the
// journals, but for one whose old bytes could be neither put back nor kept.
UnfinishedWrites restoreUnfinishedInPlaceWrites(const std::string& folder);

}  // namespace markhaven::services
