#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_description.hpp"
#include "fake_webview2.hpp"
#include "shell/webview2/app_window.hpp"
#include "shell/webview2/print_dialog.hpp"
#include "shell/webview2/single_instance.hpp"
#include "shell/webview2/web_view_setup.hpp"

// The WebView2 shell's window, under Wine on a virtual display: the thread
// hop every answer to the page takes, the close request, the size, the
// keyboard focus, a change of scale and the end of the session.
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

// Runs the messages already waiting, then gives the window back.
void runWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Typing reaches the page without a click: the web view gets the keyboard
// when the window is activated (Alt+Tab, a click on it), focused, and back
// from each of its dialogs (save, open, print, the close question's 返回);
// never when it is the one deactivated.
TEST(AppWindow, TheWebViewTakesTheKeyboardOnActivationAndAfterEachDialog) {
    fakes::Controller controller;
    WindowEvents events;
    events.focused = [&] { focusWebView(&controller); };
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    runWaiting();
    controller.focusMoves.clear();

    const struct {
        const char* what;
        std::function<void()> happen;
        std::size_t moves;
    } steps[] = {
        {"Alt+Tab to the window", [&] { SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0); }, 1},
        {"a click on it", [&] { SendMessageW(window, WM_ACTIVATE, WA_CLICKACTIVE, 0); }, 1},
        {"Alt+Tab away", [&] { SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0); }, 0},
        {"the window focused", [&] { SendMessageW(window, WM_SETFOCUS, 0, 0); }, 1},
        {"a dialog closed", [&] { returnFocus(window); }, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        controller.focusMoves.clear();
        step.happen();
        runWaiting();
        EXPECT_EQ(controller.focusMoves,
                  std::vector<COREWEBVIEW2_MOVE_FOCUS_REASON>(
                      step.moves, COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC));
    }
    DestroyWindow(window);
    runUntilGone();
}

// Moved to a monitor of another scale, the window takes the size Windows
// suggests, and the web view follows it.
TEST(AppWindow, AChangeOfScaleTakesTheSuggestedSizeAndTheWebViewFollows) {
    std::vector<RECT> resized;
    WindowEvents events;
    events.resized = [&](RECT client) { resized.push_back(client); };
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);
    resized.clear();
    RECT suggested{100, 80, 100 + 1240, 80 + 720};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.right - now.left, 1240);
    EXPECT_EQ(now.bottom - now.top, 720);
    ASSERT_FALSE(resized.empty());
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(resized.back().right, client.right);
    EXPECT_EQ(resized.back().bottom, client.bottom);
    DestroyWindow(window);
    runUntilGone();
}

// Signing out: the session may end, and what is held is written before the
// answer to WM_ENDSESSION lets the process go; a cancelled end writes nothing.
TEST(AppWindow, TheEndOfTheSessionIsAllowedAndFlushesBeforeItsAnswer) {
    int flushed = 0;
    WindowEvents events;
    events.sessionEnding = [&] { ++flushed; };
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(flushed, 0);
    SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_EQ(flushed, 0);
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(flushed, 1);
    DestroyWindow(window);
    runUntilGone();
}

// The system's light or dark, when it changes, reaches the shell, which
// decides what the title bar and the web view show; other settings do not.
TEST(AppWindow, AChangeOfTheSystemsAppearanceIsTold) {
    std::vector<bool> told;
    WindowEvents events;
    events.appearanceChanged = [&](bool dark) { told.push_back(dark); };
    const HWND window = makeAppWindow(app::appDescription().window, events);
    ASSERT_NE(window, nullptr);
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    SendMessageW(window, WM_SETTINGCHANGE, 0, 0);
    EXPECT_TRUE(told.empty());
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
    EXPECT_EQ(told, std::vector<bool>{systemAppearanceIsDark()});
    DestroyWindow(window);
    runUntilGone();
}

TEST(AppWindow, TheSystemsAppearanceIsTheAppsSetting) {
    constexpr const wchar_t* kKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    for (const DWORD light : {0u, 1u}) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme", REG_DWORD, &light,
                                  sizeof light),
                  ERROR_SUCCESS);
        EXPECT_EQ(systemAppearanceIsDark(), light == 0);
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme");
    EXPECT_FALSE(systemAppearanceIsDark());  // no setting: light, as Windows starts
}

// A second start finds the first one's window: brought forward when it
// answers, reported when its thread is stuck.
TEST(SingleInstance, ASecondStartTellsAnAnsweringFirstWindowFromAHungOne) {
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "the first window is hung" : "the first window answers");
        const std::string identifier =
            "org.markhaven.Test-" + std::to_string(GetCurrentProcessId()) + (hung ? "-h" : "-a");
        const SingleInstance first(identifier);
        ASSERT_FALSE(first.shownElsewhere());
        const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::thread windowThread([&] {
            WindowEvents events;
            const HWND window = makeAppWindow(app::appDescription().window, events);
            SetEvent(ready);
            if (hung) {
                WaitForSingleObject(release, INFINITE);  // answers nothing meanwhile
            } else {
                MSG message;
                while (WaitForSingleObject(release, 0) == WAIT_TIMEOUT) {
                    MsgWaitForMultipleObjects(1, &release, FALSE, INFINITE, QS_ALLINPUT);
                    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                        DispatchMessageW(&message);
                    }
                }
            }
            DestroyWindow(window);
        });
        WaitForSingleObject(ready, INFINITE);
        {
            const SingleInstance second(identifier);
            EXPECT_TRUE(second.shownElsewhere());
            EXPECT_EQ(second.elsewhereNotAnswering(), hung);
        }
        SetEvent(release);
        windowThread.join();
        CloseHandle(ready);
        CloseHandle(release);
    }
}

// A finished print is a failure unless it went; the page is told which.
TEST(PrintDialog, AFinishedPrintIsAFailureUnlessItWent) {
    EXPECT_EQ(printFailure(S_OK, COREWEBVIEW2_PRINT_STATUS_SUCCEEDED), std::nullopt);
    EXPECT_EQ(printFailure(S_OK, COREWEBVIEW2_PRINT_STATUS_PRINTER_UNAVAILABLE),
              "the printer is not available");
    EXPECT_EQ(printFailure(S_OK, COREWEBVIEW2_PRINT_STATUS_OTHER_ERROR),
              "the web view could not print the page");
    const auto failed = printFailure(E_ACCESSDENIED, COREWEBVIEW2_PRINT_STATUS_SUCCEEDED);
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(failed->find("os error"), std::string::npos) << *failed;
}

// The print's job, and so the file a PDF printer suggests, is named after the
// page's title while it prints, as a file name can hold it.
TEST(PrintDialog, TheDocumentIsNamedAfterThePrintsTitle) {
    const struct {
        std::string title;
        std::optional<std::wstring> script;
    } cases[] = {
        {"三年二班 数学 期中 成绩报告", L"document.title = \"三年二班 数学 期中 成绩报告\""},
        {"3/2班: 期中*", L"document.title = \"3 2班 期中\""},
        {"", std::nullopt},
        {"/// ...", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printNameScript(c.title), c.script) << c.title;
    }
}

}  // namespace
}  // namespace markhaven::shell::webview2
