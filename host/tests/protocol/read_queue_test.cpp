#include "protocol/read_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace markhaven::services {
namespace {

// Holds each piece of work until the test finishes it.
class HeldReads : public Background {
  public:
    void run(Task work, Task done) override { held.emplace_back(std::move(work), std::move(done)); }
    void finishOldest() {
        auto [work, done] = std::move(held.front());
        held.erase(held.begin());
        work();
        done();
    }
    std::vector<std::pair<Task, Task>> held;
};

TEST(ReadQueue, RunsAFewReadsAtOnceAndTheRestInTheOrderTheyCame) {
    HeldReads background;
    ReadQueue reads(background, 2);
    std::vector<std::string> answered;
    for (const std::string name : {"a", "b", "c", "d", "e"}) {
        reads.run([] {}, [&answered, name] { answered.push_back(name); });
    }
    EXPECT_EQ(background.held.size(), 2u);
    EXPECT_EQ(reads.waiting(), 3u);

    background.finishOldest();
    EXPECT_EQ(background.held.size(), 2u) << "the next read did not start as one finished";
    while (!background.held.empty()) {
        background.finishOldest();
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(reads.running(), 0u);
}

}  // namespace
}  // namespace markhaven::services
