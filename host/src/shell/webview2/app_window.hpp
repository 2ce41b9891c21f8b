#pragma once

#include <windows.h>

#include <functional>

#include "app/app_description.hpp"
#include "shell/window_placement.hpp"

namespace markhaven::shell::webview2 {

// What the window tells the shell.
struct WindowEvents {
    std::function<void(RECT client)> resized;
    // The window's size or state settled: a move or resize by hand ended, or
    // it was maximised, minimised or restored.
    std::function<void()> sizeSettled;
    // The user asked to close; the window stays until it is destroyed.
    std::function<void()> closeRequested;
    std::function<void()> destroyed;
    // The window took the keyboard (activated, focused, or back from one of
    // its dialogs): the web view is to have it, so typing reaches the page.
    std::function<void()> focused;
    // The system's appearance changed; `dark` is the new one.
    std::function<void(bool dark)> appearanceChanged;
    // The user is signing out or the system shutting down: the process ends
    // once this returns, so what is held goes to disk now.
    std::function<void()> sessionEnding;
};

// The program's one top-level window, with the icon from the executable's
// resources, sized to the description's inner size in logical pixels and
// never smaller than its smallest. Also carries tasks posted from other
// threads onto the window's thread.
HWND makeAppWindow(const app::WindowDescription& description, WindowEvents& events);

// What the window's frame adds around its inner box, at the window's scale.
FrameInsets frameInsets(HWND window);

// The class name the single-instance check looks for.
inline constexpr const wchar_t* kWindowClass = L"org.markhaven.Markhaven.Window";

// Hands the keyboard back to the window's content after a dialog of its own
// closed; from the window's thread.
void returnFocus(HWND window);

// Whether the system's apps appearance is dark.
bool systemAppearanceIsDark();

// Draws the window's title bar light or dark. A new window's follows the
// system's appearance; later ones are the shell's to choose.
void paintTitleBar(HWND window, bool dark);

// The pages' own background (the site's light and dark), which the window and
// the web view show until the first page is drawn: no white flash in dark.
inline constexpr COLORREF kLightPageBackground = RGB(0xff, 0xff, 0xff);
inline constexpr COLORREF kDarkPageBackground = RGB(0x24, 0x24, 0x24);

// Runs `task` on the window's thread, from any thread. Answers false when the
// window has gone, and `task` then never runs.
bool postToWindow(HWND window, std::function<void()> task);

}  // namespace markhaven::shell::webview2
