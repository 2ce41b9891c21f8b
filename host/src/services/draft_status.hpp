#pragma once

#include <cstdint>

namespace markhaven::services {

// Whether the page holds scores it has not exported, as its newest keep of
// the draft said: the window falls back on it when the page cannot be asked.
// Changes carry the draft store's numbers and may be told out of order; an
// older one than the newest told is ignored. Kept and read on the window's
// thread.
class DraftStatus {
  public:
    void kept(std::uint64_t change, bool exported, bool hasRecords) {
        if (newer(change)) {
            unexported_ = hasRecords && !exported;
        }
    }
    void discarded(std::uint64_t change) {
        if (newer(change)) {
            unexported_ = false;
        }
    }
    bool unexported() const { return unexported_; }

  private:
    bool newer(std::uint64_t change) {
        if (change < newest_) {
            return false;
        }
        newest_ = change;
        return true;
    }

    bool unexported_ = false;
    std::uint64_t newest_ = 0;
};

}  // namespace markhaven::services
