#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "protocol/background.hpp"

namespace markhaven::services {

// Runs at most `limit` reads at once and queues the rest in the order they
// came, so that many reads asked for together never hold more than a few
// files' bytes in memory. Used from the window's thread only.
class ReadQueue {
  public:
    using Task = Background::Task;

    ReadQueue(Background& background, std::size_t limit) : background_(background), limit_(limit) {}
    ReadQueue(const ReadQueue&) = delete;
    ReadQueue& operator=(const ReadQueue&) = delete;

    // As Background::runRead, once one of the running reads has finished.
    void run(Task work, Task done);

    std::size_t running() const { return running_; }
    std::size_t waiting() const { return waiting_.size(); }

  private:
    void startNext();

    Background& background_;
    std::size_t limit_;
    std::size_t running_ = 0;
    std::deque<std::pair<Task, Task>> waiting_;
};

}  // namespace markhaven::services
