/*
 * Makes real windows with makeAppWindow and drives them through their message queue. A test posts
 * tasks or sends messages, pumps the queue until the window is destroyed, then looks at what the
 * callbacks and tasks recorded. Windows delivers a window's messages to the thread that made it,
 * so each test makes and pumps its window on the same thread.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>
#include <vector>

#include "app/app_description.hpp"
#include "shell/webview2/app_window.hpp"

// The WebView2 shell's window, under Wine on a virtual display: the thread
// hop every answer to the page takes, the close request and the size.
namespace markhaven::shell::webview2 {
namespace {

// Runs the window's messages until it is destroyed.
void runUntilGone() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop. The window's
    // destruction therefore has to post the quit message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

TEST(AppWindow, TasksPostedFromWorkersRunOnTheWindowsThreadInTheirOrder) {
    WindowEvents events;
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);
    const DWORD windowThread = GetCurrentThreadId();
    std::vector<int> ran;
    bool allOnWindowThread = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(postToWindow(window, [&, i] {
                // The tasks share ran and allOnWindowThread without a lock because they run on the
                // window's thread, which reads the results after the loop. The number i is
                // captured by value, since the loop moves on before the task runs.
                ran.push_back(i);
                allOnWindowThread = allOnWindowThread && GetCurrentThreadId() == windowThread;
            }));
        }
        // A window can be destroyed only by the thread that made it, so this too goes through the
        // queue. Posted last, it runs after the hundred numbers.
        postToWindow(window, [window] { DestroyWindow(window); });
    });
    runUntilGone();
    worker.join();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
    EXPECT_TRUE(allOnWindowThread);
    // Once the window is gone a task is refused, not run or lost in a queue.
    EXPECT_FALSE(postToWindow(window, [] { ADD_FAILURE() << "ran after the window went"; }));
}

TEST(AppWindow, ClosingAsksTheShellAndTheWindowStaysUntilDestroyed) {
    int closeRequests = 0;
    int destroyed = 0;
    WindowEvents events;
    events.closeRequested = [&] { ++closeRequests; };
    events.destroyed = [&] { ++destroyed; };
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);

    // Sent from the window's own thread, the message is handled before SendMessageW returns, so
    // the counts can be checked without pumping.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(destroyed, 0);

    postToWindow(window, [window] { DestroyWindow(window); });
    runUntilGone();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(destroyed, 1);
}

TEST(AppWindow, TitleAndInnerSizeFollowTheDescription) {
    WindowEvents events;
    const auto& description = app::appDescription().window;
    const HWND window = makeAppWindow(description, events);
    ASSERT_NE(window, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_STREQ(title, L"Markhaven");
    RECT client{};
    GetClientRect(window, &client);
    const UINT dpi = GetDpiForSystem();
    // The description gives the inner area at 96 dpi. At 144 dpi a width of 1000 becomes 1000 *
    // 144 / 96 = 1500.
    EXPECT_EQ(client.right, MulDiv(description.width, static_cast<int>(dpi), 96));
    EXPECT_EQ(client.bottom, MulDiv(description.height, static_cast<int>(dpi), 96));
    DestroyWindow(window);
    // Takes the quit message out of the thread's queue; left there, it would end the next window's
    // loop too early.
    runUntilGone();
}

}  // namespace
}  // namespace markhaven::shell::webview2
