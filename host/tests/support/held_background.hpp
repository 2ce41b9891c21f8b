#pragma once

#include <utility>
#include <vector>

#include "protocol/background.hpp"

namespace markhaven::services {

// Holds the file work of each request until the test runs it, in any order.
class HeldBackground : public Background {
  public:
    void run(Task work, Task done) override { held.push_back({std::move(work), std::move(done)}); }
    void runNewestFirst() {
        for (auto piece = held.rbegin(); piece != held.rend(); ++piece) {
            piece->first();
            piece->second();
        }
        held.clear();
    }
    std::vector<std::pair<Task, Task>> held;
};

}  // namespace markhaven::services
