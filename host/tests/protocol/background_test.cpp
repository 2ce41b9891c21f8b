#include "protocol/background.hpp"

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
        background.run([held = std::move(held)] {}, [] {});
    }
    EXPECT_TRUE(watch.expired());
}

// A read stuck on a hung file system must not keep the program from ending.
TEST(ThreadedBackground, ClosingLeavesAStuckReadBehind) {
    auto release = std::make_shared<std::promise<void>>();
    auto readFinished = std::make_shared<std::atomic<bool>>(false);
    const auto start = std::chrono::steady_clock::now();
    {
        ThreadedBackground background([](Background::Task) {});
        background.runRead(
            [stuck = release->get_future().share(), readFinished] {
                stuck.wait();
                *readFinished = true;
            },
            [] {});
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(*readFinished);
    release->set_value();
}

// Closing, and a session that ends while the window is still open, wait
// for the writes but never for a stuck read.
TEST(ThreadedBackground, ClosingAndWaitingForWritesWaitForWorkStillRunning) {
    for (const bool closing : {true, false}) {
        std::atomic<bool> finished = false;
        auto release = std::make_shared<std::promise<void>>();
        {
            ThreadedBackground background([](Background::Task) {});
            background.runRead([read = release->get_future().share()] { read.wait(); }, [] {});
            background.run(
                [&] {
                    std::this_thread::sleep_for(50ms);
                    finished = true;
                },
                [] {});
            if (!closing) {
                background.waitForWrites();
                EXPECT_TRUE(finished);
            }
        }
        EXPECT_TRUE(finished);
        release->set_value();
    }
}

}  // namespace
}  // namespace markhaven::services
