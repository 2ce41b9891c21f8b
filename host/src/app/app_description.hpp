#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace markhaven::app {

// One size of the window's icon: a square PNG image, `side` pixels wide.
struct WindowIcon {
    int side;
    std::span<const std::uint8_t> png;
};

// One window as the shell should make it. No position and no maximum size
// are given, so the system places the window and the user sizes it; the
// minimum size keeps the pages usable.
struct WindowDescription {
    std::string_view label;
    std::string_view content;  // the page shown first; "index.html" is the origin's root
    std::string_view title;
    int width;  // inner size in logical pixels
    int height;
    int minWidth;  // the smallest inner size the user can give it
    int minHeight;
    bool resizable;
    bool decorated;
    bool visible;
    bool focused;
    bool hiddenFromTaskbar;
    std::span<const WindowIcon> icons;  // the same picture at each size, smallest first
};

// What the program is. Deliberately absent: a content security policy,
// writable paths at start, commands, menus, a tray icon and an updater.
struct AppDescription {
    std::string_view packageName;
    std::string_view version;           // checked at start with parseSemanticVersion
    std::string_view bundleIdentifier;  // names the web view's profile folder
    WindowDescription window;           // the program's one window
};

const AppDescription& appDescription();

}  // namespace markhaven::app
