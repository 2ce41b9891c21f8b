#include "shell/webview2/window_size.hpp"

#include <algorithm>

#include "shell/webview2/app_window.hpp"
#include "shell/window_placement.hpp"

namespace markhaven::shell::webview2 {
namespace {

ScreenBox boxOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The work area (the monitor less the taskbar) of the monitor that holds most of the window.
ScreenBox workAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return {0, 0, 0, 0};
    }
    return boxOf(monitor.rcWork);
}

// A kept place that no monitor shows any more (one unplugged, another
// layout) leaves the window where the system put it.
void moveToKeptPlace(HWND window, const std::optional<WindowPosition>& kept) {
    if (!kept || MonitorFromPoint({kept->x, kept->y}, MONITOR_DEFAULTTONULL) == nullptr) {
        return;
    }
    // Moved first, so that the window takes that monitor's scale before it is sized at it.
    SetWindowPos(window, nullptr, kept->x, kept->y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

WindowSize::WindowSize(const app::WindowDescription& description, const std::string& profileFolder,
                       bool profileUsable, protocol::Background& background)
    : description_(description) {
    if (!profileUsable || !description.resizable) {
        return;
    }
    kept_ = loadWindowState(profileFolder, description.minWidth, description.minHeight);
    keeper_.emplace(
        background,
        [profileFolder](const WindowState& state) { return keepWindowState(profileFolder, state); },
        kept_);
}

int WindowSize::restore(HWND window) {
    const WindowState state =
        kept_.value_or(WindowState{description_.width, description_.height, false});
    moveToKeptPlace(window, state.position);
    const Extent outer =
        outerDeviceSize({state.width, state.height}, GetDpiForWindow(window), frameInsets(window));
    RECT placed{};
    GetWindowRect(window, &placed);
    // Where it is now, on the screen whole even when the kept size is larger
    // than this monitor's.
    const ScreenBox fitted = fitIntoWorkArea(
        {placed.left, placed.top, placed.left + outer.width, placed.top + outer.height},
        workAreaOf(window));
    SetWindowPos(window, nullptr, fitted.left, fitted.top, fitted.width(), fitted.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    normalPosition_ = WindowPosition{fitted.left, fitted.top};
    // From the showing on, which maximises a window kept maximised, what
    // settles is the teacher's.
    restored_ = true;
    return state.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

// The size and place kept are the ones the window returns to from maximised
// or minimised (its normal placement); a window minimised from maximised
// opens maximised again.
void WindowSize::settled(HWND window) {
    if (!keeper_ || !restored_) {
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) {
        return;
    }
    if (RECT now{}; !IsZoomed(window) && !IsIconic(window) && GetWindowRect(window, &now)) {
        normalPosition_ = WindowPosition{now.left, now.top};
    }
    const bool maximized =
        placement.showCmd == SW_SHOWMAXIMIZED ||
        (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
    const RECT& normal = placement.rcNormalPosition;
    const Extent inner = innerLogicalSize({normal.right - normal.left, normal.bottom - normal.top},
                                          GetDpiForWindow(window), frameInsets(window));
    keeper_->settled({std::max(inner.width, description_.minWidth),
                      std::max(inner.height, description_.minHeight), maximized, normalPosition_});
}

}  // namespace markhaven::shell::webview2
