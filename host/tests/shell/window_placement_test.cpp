#include "shell/window_placement.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

// The frame of a window with a title bar at 100 %.
constexpr FrameInsets kFrame{8, 31, 8, 8};

TEST(WindowPlacement, LogicalSizesScaleWithTheMonitorAndComeBack) {
    const struct {
        int logical;
        unsigned dpi;
        int device;
    } cases[] = {
        {800, 96, 800},   {800, 120, 1000}, {800, 144, 1200}, {450, 144, 675},
        {801, 120, 1001}, {333, 144, 500},  {800, 192, 1600}, {1, 144, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toDevicePixels(c.logical, c.dpi), c.device) << c.logical << " at " << c.dpi;
        EXPECT_EQ(toLogicalPixels(c.device, c.dpi), c.logical) << c.device << " at " << c.dpi;
    }
}

TEST(WindowPlacement, TheFrameIsAddedToTheInnerSizeAndTakenFromTheOuter) {
    const Extent outer = outerDeviceSize({800, 450}, 144, kFrame);
    EXPECT_EQ(outer, (Extent{1200 + 16, 675 + 39}));
    EXPECT_EQ(innerLogicalSize(outer, 144, kFrame), (Extent{800, 450}));
    // Kept at 150 %, opened at 100 %: the same logical size.
    EXPECT_EQ(innerLogicalSize(outerDeviceSize({1024, 700}, 96, kFrame), 96, kFrame),
              (Extent{1024, 700}));
}

TEST(WindowPlacement, AWindowIsFittedOntoTheWorkArea) {
    // A 1366 × 768 monitor with the taskbar at the bottom, and a second one to its right.
    const ScreenBox work{0, 0, 1366, 728};
    const ScreenBox right{1366, 0, 3286, 1040};
    const struct {
        const char* what;
        ScreenBox window;
        ScreenBox workArea;
        ScreenBox fitted;
    } cases[] = {
        {"inside stays as it is", {100, 80, 916, 569}, work, {100, 80, 916, 569}},
        {"past the bottom moves up", {300, 500, 1116, 989}, work, {300, 239, 1116, 728}},
        {"past the right moves left", {1000, 10, 1816, 499}, work, {550, 10, 1366, 499}},
        {"left of the screen moves right", {-500, 10, 316, 499}, work, {0, 10, 816, 499}},
        {"above the screen moves down", {10, -40, 826, 449}, work, {10, 0, 826, 489}},
        {"larger than the monitor is cut to it", {40, 30, 2000, 1300}, work, {0, 0, 1366, 728}},
        {"on the second monitor", {1400, 100, 2216, 589}, right, {1400, 100, 2216, 589}},
        {"no work area known: as placed", {40, 30, 856, 519}, {0, 0, 0, 0}, {40, 30, 856, 519}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitIntoWorkArea(c.window, c.workArea), c.fitted) << c.what;
    }
}

}  // namespace
}  // namespace markhaven::shell
