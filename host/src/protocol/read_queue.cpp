#include "protocol/read_queue.hpp"

namespace markhaven::services {

void ReadQueue::run(Task work, Task done) {
    waiting_.emplace_back(std::move(work), std::move(done));
    startNext();
}

void ReadQueue::startNext() {
    while (running_ < limit_ && !waiting_.empty()) {
        auto [work, done] = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        background_.runRead(std::move(work), [this, done = std::move(done)] {
            --running_;
            done();
            startNext();
        });
    }
}

}  // namespace markhaven::services
