#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "shell/profile_lock.hpp"

namespace markhaven::shell {
namespace {

using namespace std::chrono_literals;
using testing_windows::ScratchFolder;

// LockFileEx locks belong to the handle, so a second take in this process
// meets the first just as a second program would.
TEST(ProfileLockWindows, OneHolderAtATimeAndFreeAgainOnceReleased) {
    ScratchFolder folder;
    const auto profile = folder.path() / "org.markhaven.Markhaven";
    {
        ProfileLock first = ProfileLock::take(profile, 0ms);
        ASSERT_EQ(first.state(), ProfileLock::State::Held) << first.problem();

        const auto waited = std::chrono::steady_clock::now();
        ProfileLock second = ProfileLock::take(profile, 200ms);
        EXPECT_GE(std::chrono::steady_clock::now() - waited, 200ms);
        EXPECT_EQ(second.state(), ProfileLock::State::HeldElsewhere);
        EXPECT_NE(second.problem().find(storage::utf8FromPath(profile)), std::string::npos)
            << second.problem();
    }
    EXPECT_EQ(ProfileLock::take(profile, 0ms).state(), ProfileLock::State::Held);
}

}  // namespace
}  // namespace markhaven::shell
