#pragma once

#include "protocol/background.hpp"

namespace markhaven::services {

// Runs the work and then its follow-up at once, on the caller's thread, so a
// test reads the answer right after sending the request.
class InlineBackground : public Background {
  public:
    void run(Task work, Task done) override {
        work();
        work = nullptr;
        done();
    }
};

}  // namespace markhaven::services
