#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "protocol/background.hpp"

namespace markhaven::services {

// Stands in for the window's thread: posted tasks wait here until the test runs them.
struct PostedTasks {
    void post(Background::Task task) {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    std::vector<Background::Task> take() {
        std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }
    std::mutex mutex;
    std::vector<Background::Task> tasks;
};

}  // namespace markhaven::services
