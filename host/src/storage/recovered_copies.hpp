#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace markhaven::services {

// The old bytes of a file that was changed after a kill tore the program's
// write into it, kept as a copy beside it (or in the profile folder).
struct RecoveredCopy {
    std::string path;
    std::string copy;
};

// The copies the start's mending made, for the page to be told once. The
// mending runs on a worker while the page loads; the draft's load, which
// tells the page, waits a little for it.
class RecoveredCopies {
  public:
    // Without mending to come, there is nothing to wait for.
    explicit RecoveredCopies(bool mending = false) : settled_(!mending) {}

    void settle(std::vector<RecoveredCopy> copies) {
        std::lock_guard lock(mutex_);
        copies_ = std::move(copies);
        settled_ = true;
        changed_.notify_all();
    }

    // The copies not yet told, once the mending is done or `wait` has passed
    // (a file on a hung file system must not hold up the draft).
    std::vector<RecoveredCopy> take(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, wait, [this] { return settled_; });
        return std::exchange(copies_, {});
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool settled_;
    std::vector<RecoveredCopy> copies_;
};

}  // namespace markhaven::services
