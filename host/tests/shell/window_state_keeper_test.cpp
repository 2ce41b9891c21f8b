#include "shell/window_state_keeper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "held_background.hpp"
#include "inline_background.hpp"

namespace markhaven::shell {
namespace {

namespace fs = std::filesystem;

struct Written {
    std::vector<WindowState> states;
    std::optional<std::string> failure;

    WindowStateKeeper::Write writer() {
        return [this](const WindowState& state) {
            states.push_back(state);
            return failure;
        };
    }
};

constexpr WindowState kSmall{800, 450, false};
constexpr WindowState kLarge{1280, 720, false};
constexpr WindowState kMaximized{1280, 720, true};

TEST(WindowStateKeeper, WritesOnlyWhatChangedAndOnTheBackground) {
    Written written;
    protocol::HeldBackground background;
    WindowStateKeeper keeper(background, written.writer(), kSmall);
    keeper.settled(kSmall);
    EXPECT_TRUE(background.held.empty()) << "the file already holds it";

    keeper.settled(kLarge);
    ASSERT_EQ(background.held.size(), 1U);
    EXPECT_TRUE(written.states.empty()) << "nothing is written on the window's thread";
    background.runNewestFirst();
    EXPECT_EQ(written.states, std::vector<WindowState>{kLarge});

    keeper.settled(kLarge);
    EXPECT_TRUE(background.held.empty());
}

// Maximised, restored and resized again while the first write runs: the one
// write under way then writes the latest, so an older state never lands last.
TEST(WindowStateKeeper, StatesThatSettleDuringAWriteEndWithTheLatest) {
    Written written;
    protocol::HeldBackground background;
    WindowStateKeeper keeper(background, written.writer(), std::nullopt);
    keeper.settled(kSmall);
    keeper.settled(kMaximized);
    keeper.settled(kLarge);
    ASSERT_EQ(background.held.size(), 1U) << "one write at a time";
    background.runNewestFirst();
    EXPECT_EQ(written.states, (std::vector<WindowState>{kLarge}));

    // Back to a state kept before: it differs from the file now, so it is written.
    keeper.settled(kSmall);
    background.runNewestFirst();
    EXPECT_EQ(written.states, (std::vector<WindowState>{kLarge, kSmall}));
}

TEST(WindowStateKeeper, AFailedWriteIsTriedAgainWhenTheSizeSettlesNext) {
    Written written;
    written.failure = "disk full";
    protocol::InlineBackground background;
    WindowStateKeeper keeper(background, written.writer(), kSmall);
    keeper.settled(kLarge);
    keeper.settled(kLarge);
    written.failure.reset();
    keeper.settled(kLarge);
    EXPECT_EQ(written.states, (std::vector<WindowState>{kLarge, kLarge, kLarge}));
    keeper.settled(kLarge);
    EXPECT_EQ(written.states.size(), 3U) << "kept once it went";
}

// The file both systems read, written and read back through the profile folder.
TEST(WindowStateKeeper, KeepsTheStateInTheProfileFolder) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("markhaven-window-keeper-" + std::to_string(random()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string profile = folder.string();
    protocol::InlineBackground background;
    WindowStateKeeper keeper(
        background, [&](const WindowState& state) { return keepWindowState(profile, state); },
        loadWindowState(profile, 400, 300));
    keeper.settled(kMaximized);
    EXPECT_EQ(loadWindowState(profile, 400, 300), kMaximized);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace markhaven::shell
