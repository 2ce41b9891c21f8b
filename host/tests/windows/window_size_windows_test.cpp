#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "app/app_description.hpp"
#include "inline_background.hpp"
#include "scratch_folder.hpp"
#include "shell/webview2/app_window.hpp"
#include "shell/webview2/window_size.hpp"
#include "shell/window_placement.hpp"
#include "shell/window_state.hpp"

// The window's size kept in the profile, under Wine on a virtual display of
// 1280 × 800: opened as kept, on the screen whole, and kept as the teacher
// leaves it.
namespace markhaven::shell::webview2 {
namespace {

using testing_windows::ScratchFolder;

void runWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The inner size in logical pixels, as the kept file counts it.
Extent innerOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const UINT dpi = GetDpiForWindow(window);
    return {toLogicalPixels(client.right, dpi), toLogicalPixels(client.bottom, dpi)};
}

// One window with its size kept in `folder`, as the shell makes it.
struct KeptWindow {
    KeptWindow(const ScratchFolder& folder, bool profileUsable)
        : size(app::appDescription().window, storage::utf8FromPath(folder.path()), profileUsable,
               background) {
        events.sizeSettled = [this] { size.settled(window); };
        events.destroyed = [this] { size.settled(window); };
        window = makeAppWindow(app::appDescription().window, events);
        shownAs = size.restore(window);
        ShowWindow(window, shownAs);
        runWaiting();
    }
    ~KeptWindow() {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
        runWaiting();
    }
    KeptWindow(const KeptWindow&) = delete;
    KeptWindow& operator=(const KeptWindow&) = delete;

    protocol::InlineBackground background;
    WindowSize size;
    WindowEvents events;
    HWND window = nullptr;
    int shownAs = 0;
};

std::optional<WindowState> keptIn(const ScratchFolder& folder) {
    return loadWindowState(storage::utf8FromPath(folder.path()), 400, 300);
}

TEST(WindowSize, OpensAtTheKeptSizeAndState) {
    const struct {
        const char* kept;
        Extent inner;
        bool maximized;
    } cases[] = {
        {nullptr, {800, 450}, false},
        {R"({"width":1000,"height":600,"maximized":false})", {1000, 600}, false},
        {R"({"width":900,"height":500,"maximized":true})", {900, 500}, true},
        {R"({"width":120,"height":90,"maximized":false})", {400, 300}, false},
        {"not a state", {800, 450}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept != nullptr ? c.kept : "nothing kept");
        const ScratchFolder folder;
        if (c.kept != nullptr) {
            testing_windows::put(folder.path() / std::string(kWindowStateFile), c.kept);
        }
        KeptWindow kept(folder, true);
        EXPECT_EQ(kept.shownAs, c.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        EXPECT_EQ(IsZoomed(kept.window) != FALSE, c.maximized);
        ShowWindow(kept.window, SW_RESTORE);
        runWaiting();
        EXPECT_EQ(innerOf(kept.window), c.inner) << "the size it returns to";
    }
}

// Kept on a larger monitor than this one: the window fits on the screen.
TEST(WindowSize, AKeptSizeLargerThanTheScreenOpensOnItWhole) {
    const ScratchFolder folder;
    testing_windows::put(folder.path() / std::string(kWindowStateFile),
                         R"({"width":2560,"height":1400,"maximized":false})");
    KeptWindow kept(folder, true);
    RECT window{};
    GetWindowRect(kept.window, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(
        GetMonitorInfoW(MonitorFromWindow(kept.window, MONITOR_DEFAULTTONEAREST), &monitor));
    EXPECT_GE(window.left, monitor.rcWork.left);
    EXPECT_GE(window.top, monitor.rcWork.top);
    EXPECT_LE(window.right, monitor.rcWork.right);
    EXPECT_LE(window.bottom, monitor.rcWork.bottom);
}

// Where it was, when a monitor still shows that place; else where the system puts it.
TEST(WindowSize, OpensWhereItWasWhenThatPlaceIsOnAMonitor) {
    const struct {
        const char* kept;
        std::optional<POINT> at;
    } cases[] = {
        {R"({"width":900,"height":500,"maximized":false,"x":120,"y":90})", POINT{120, 90}},
        {R"({"width":900,"height":500,"maximized":false,"x":6000,"y":90})", std::nullopt},
        {R"({"width":900,"height":500,"maximized":false,"x":-3000,"y":-2000})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        const ScratchFolder folder;
        testing_windows::put(folder.path() / std::string(kWindowStateFile), c.kept);
        KeptWindow kept(folder, true);
        RECT window{};
        GetWindowRect(kept.window, &window);
        if (c.at) {
            EXPECT_EQ(window.left, c.at->x);
            EXPECT_EQ(window.top, c.at->y);
        }
        const HMONITOR monitor = MonitorFromPoint({window.left, window.top}, MONITOR_DEFAULTTONULL);
        EXPECT_NE(monitor, nullptr) << "on a screen";
        EXPECT_EQ(innerOf(kept.window), (Extent{900, 500}));
    }
}

TEST(WindowSize, WhatTheTeacherMakesOfTheWindowIsKeptAsItSettles) {
    const ScratchFolder folder;
    KeptWindow kept(folder, true);
    const UINT dpi = GetDpiForWindow(kept.window);
    const Extent outer = outerDeviceSize({1100, 650}, dpi, frameInsets(kept.window));
    SetWindowPos(kept.window, nullptr, 60, 40, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(kept.window, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(keptIn(folder), (WindowState{1100, 650, false, WindowPosition{60, 40}}));

    // Wine without a window manager maximises a window only while it is not mapped.
    ShowWindow(kept.window, SW_HIDE);
    ShowWindow(kept.window, SW_SHOWMAXIMIZED);
    runWaiting();
    EXPECT_EQ(keptIn(folder), (WindowState{1100, 650, true, WindowPosition{60, 40}}))
        << "the size and place it returns to";

    ShowWindow(kept.window, SW_MINIMIZE);
    runWaiting();
    DestroyWindow(kept.window);
    runWaiting();
    EXPECT_EQ(keptIn(folder), (WindowState{1100, 650, true, WindowPosition{60, 40}}))
        << "closed while minimised from maximised";
}

TEST(WindowSize, NothingIsKeptWithoutAUsableProfile) {
    const ScratchFolder folder;
    KeptWindow kept(folder, false);
    ShowWindow(kept.window, SW_MAXIMIZE);
    runWaiting();
    DestroyWindow(kept.window);
    runWaiting();
    EXPECT_TRUE(folder.names().empty());
}

// The window never shrinks past the smallest inner size, at any scale.
TEST(AppWindow, TheSmallestSizeIsTheDescriptionsAtTheWindowsScale) {
    const auto& description = app::appDescription().window;
    WindowEvents events;
    const HWND window = makeAppWindow(description, events);
    ASSERT_NE(window, nullptr);
    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const Extent smallest = outerDeviceSize({description.minWidth, description.minHeight},
                                            GetDpiForWindow(window), frameInsets(window));
    EXPECT_EQ(limits.ptMinTrackSize.x, smallest.width);
    EXPECT_EQ(limits.ptMinTrackSize.y, smallest.height);
    DestroyWindow(window);
    runWaiting();
}

}  // namespace
}  // namespace markhaven::shell::webview2
