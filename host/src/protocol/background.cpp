#include "protocol/background.hpp"

#include <thread>
#include <utility>

namespace markhaven::services {

ThreadedBackground::~ThreadedBackground() {
    waitForWrites();
}

void ThreadedBackground::waitForWrites() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
}

void ThreadedBackground::run(Task work, Task done) {
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    std::thread([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        work = nullptr;
        (*post_)(std::move(done));
        std::lock_guard lock(mutex_);
        --running_;
        finished_.notify_all();
    }).detach();
}

void ThreadedBackground::runRead(Task work, Task done) {
    std::thread([post = post_, work = std::move(work), done = std::move(done)]() mutable {
        work();
        work = nullptr;
        (*post)(std::move(done));
    }).detach();
}

}  // namespace markhaven::services
