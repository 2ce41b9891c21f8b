#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/app_description.hpp"
#include "protocol/background.hpp"
#include "shell/window_state.hpp"
#include "shell/window_state_keeper.hpp"

namespace markhaven::shell::webview2 {

// Opens the window at the size, place and maximised state kept in the
// profile folder: where it was when that place is on a monitor still there,
// else where the system puts it, and whole on that monitor's work area.
// Keeps what the teacher makes of it each time it settles, through
// `background`.
// With no usable profile folder the window opens as described and nothing
// is kept.
class WindowSize {
  public:
    WindowSize(const app::WindowDescription& description, const std::string& profileFolder,
               bool profileUsable, protocol::Background& background);

    // Before the window is first shown: gives it its size and answers how it
    // is to be shown (ShowWindow's command).
    int restore(HWND window);

    // The window's size or state settled (app_window's `sizeSettled`), or the
    // window is about to go.
    void settled(HWND window);

  private:
    app::WindowDescription description_;
    std::optional<WindowState> kept_;
    std::optional<WindowStateKeeper> keeper_;
    // Where the window was when last neither maximised nor minimised.
    std::optional<WindowPosition> normalPosition_;
    bool restored_ = false;
};

}  // namespace markhaven::shell::webview2
