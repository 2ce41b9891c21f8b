#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace markhaven::app {

// The window's icon as 8-bit RGBA rows, top row first.
struct WindowIcon {
    int width;
    int height;
    std::span<const std::uint8_t> rgba;
};

// One window as the shell should make it. No position and no minimum or
// maximum size are given, so the system places the window and the user sizes it.
struct WindowDescription {
    std::string_view label;
    std::string_view content;  // the page shown first; "index.html" is the origin's root
    std::string_view title;
    int width;  // inner size in logical pixels
    int height;
    bool resizable;
    bool decorated;
    bool visible;
    bool focused;
    bool maximized;
    bool fullScreen;
    bool transparent;
    bool alwaysOnTop;
    bool hiddenFromTaskbar;
    bool fileDropEnabled;
    WindowIcon icon;
};

// What the program is. Deliberately absent: a content security policy,
// writable paths at start, commands, menus, a tray icon and an updater.
struct AppDescription {
    std::string_view packageName;
    std::string_view version;           // checked at start with parseSemanticVersion
    std::string_view bundleIdentifier;  // names the web view's profile folder
    std::span<const WindowDescription> windows;
};

const AppDescription& appDescription();

}  // namespace markhaven::app
