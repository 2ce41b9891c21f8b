#include "services/background.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "posted_tasks.hpp"

namespace markhaven::services {
namespace {

using namespace std::chrono_literals;

TEST(ThreadedBackground, WorksAwayFromTheCallerAndHandsTheFollowUpBack) {
    PostedTasks posted;
    std::promise<std::thread::id> workThread;
    bool done = false;
    {
        ThreadedBackground background([&](Background::Task task) { posted.post(std::move(task)); });
        background.run([&] { workThread.set_value(std::this_thread::get_id()); },
                       [&] { done = true; });
        // get() blocks until the work has run, so the ids are compared without a race.
        EXPECT_NE(workThread.get_future().get(), std::this_thread::get_id());
    }  // waits for the worker
    EXPECT_FALSE(done) << "the follow-up ran before the window's thread took it";
    auto tasks = posted.take();
    ASSERT_EQ(tasks.size(), 1u);
    tasks[0]();
    EXPECT_TRUE(done);
}

TEST(ThreadedBackground, ReleasesTheWorkBeforeTheFollowUpRuns) {
    PostedTasks posted;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    {
        ThreadedBackground background([&](Background::Task task) { posted.post(std::move(task)); });
        // The init-capture moves the only owner into the work. The posted follow-up is never taken
        // here, so the expired pointer shows the work was let go before it.
        background.run([held = std::move(held)] {}, [] {});
    }
    EXPECT_TRUE(watch.expired());
}

TEST(ThreadedBackground, ClosingWaitsForWorkStillRunning) {
    std::atomic<bool> finished = false;
    {
        ThreadedBackground background([](Background::Task) {});
        background.run(
            [&] {
                // Long enough that closing without waiting would reach the check below first.
                std::this_thread::sleep_for(50ms);
                finished = true;
            },
            [] {});
    }
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace markhaven::services
