#pragma once

#include <windows.h>

#include <functional>

#include "app/app_description.hpp"

namespace markhaven::shell::webview2 {

// What the window tells the shell.
struct WindowEvents {
    std::function<void(RECT client)> resized;
    // The user asked to close; the window stays until it is destroyed.
    std::function<void()> closeRequested;
    std::function<void()> destroyed;
};

// The program's one top-level window, with the icon from the executable's
// resources, sized to the description's inner size in logical pixels. Also
// carries tasks posted from other threads onto the window's thread.
HWND makeAppWindow(const app::WindowDescription& description, WindowEvents& events);

// The class name the single-instance check looks for.
inline constexpr const wchar_t* kWindowClass = L"org.markhaven.Markhaven.Window";

// Runs `task` on the window's thread, from any thread. Answers false when the
// window has gone, and `task` then never runs.
bool postToWindow(HWND window, std::function<void()> task);

}  // namespace markhaven::shell::webview2
