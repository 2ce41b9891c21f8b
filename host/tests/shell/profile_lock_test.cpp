/*
 * Takes the profile lock in a scratch folder and checks the outcomes it can report: held, held
 * elsewhere, and unavailable with a reason. The tests also check that the lock goes when its
 * object is destroyed, that a take can wait for that moment, and which permissions the folder and
 * the lock file get.
 */
#include "shell/profile_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace markhaven::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class ProfileLockTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep runs side by side apart, and the removal clears what
        // an earlier run under the same id left. The profile lies two levels below a base that
        // does not exist yet, so take has to make the parents too.
        base = fs::temp_directory_path() /
               ("profile-lock-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        profile = base / "data" / "org.example.Profile";
    }
    void TearDown() override { fs::remove_all(base); }

    fs::path base;
    fs::path profile;
};

// The mask drops the file type bits, so a regular file's 0100600 compares as 0600. A failed stat
// is reported and yields 0, from the zeroed struct.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// flock locks belong to the open file, so a second take in this process
// meets the first just as a second program would.
TEST_F(ProfileLockTest, OneHolderAtATimeAndFreeAgainOnceReleased) {
    {
        ProfileLock first = ProfileLock::take(profile, 0ms);
        ASSERT_EQ(first.state(), ProfileLock::State::Held) << first.problem();

        ProfileLock second = ProfileLock::take(profile, 0ms);
        EXPECT_EQ(second.state(), ProfileLock::State::HeldElsewhere);
        EXPECT_NE(second.problem().find(profile.string()), std::string::npos) << second.problem();
    }
    EXPECT_EQ(ProfileLock::take(profile, 0ms).state(), ProfileLock::State::Held);
}

TEST_F(ProfileLockTest, MakesTheProfileReadableByTheUserAlone) {
    ProfileLock lock = ProfileLock::take(profile, 0ms);
    ASSERT_EQ(lock.state(), ProfileLock::State::Held) << lock.problem();
    // Under a umask of 022 a folder made with default permissions would be 0755, so this holds
    // only if the mode is narrowed on purpose.
    EXPECT_EQ(modeOf(profile), 0700u);
    EXPECT_EQ(modeOf(profile / "instance.lock"), 0600u);
}

// A program that is closing may still be writing; a start waits for it.
TEST_F(ProfileLockTest, WaitsForAHolderThatLetsGoWithinItsPatience) {
    // Held by pointer so that the other thread can destroy the lock at a chosen moment.
    auto holder = std::make_unique<ProfileLock>(ProfileLock::take(profile, 0ms));
    ASSERT_EQ(holder->state(), ProfileLock::State::Held);
    std::thread releaser([&] {
        std::this_thread::sleep_for(200ms);
        holder.reset();
    });
    // Ten seconds is the upper bound, not the expected wait: the lock comes free after about 200
    // ms.
    ProfileLock waiting = ProfileLock::take(profile, 10s);
    releaser.join();
    EXPECT_EQ(waiting.state(), ProfileLock::State::Held) << waiting.problem();
}

TEST_F(ProfileLockTest, SaysWhyWhenTheFolderCannotBeMade) {
    fs::create_directories(base);
    // A plain file in the parent's place makes creating the folder fail even for root, which
    // permissions would not.
    fs::path blocker = base / "data";
    { std::ofstream(blocker) << "a file where the data folder should be"; }
    ProfileLock lock = ProfileLock::take(profile, 0ms);
    EXPECT_EQ(lock.state(), ProfileLock::State::Unavailable);
    EXPECT_NE(lock.problem().find(profile.string()), std::string::npos) << lock.problem();
}

}  // namespace
}  // namespace markhaven::shell
