#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace markhaven::shell {

// Where a window's top left corner was on the screen, in the system's own
// screen coordinates.
struct WindowPosition {
    int x;
    int y;

    bool operator==(const WindowPosition&) const = default;
};

// The window's size and whether it was maximised, kept in the profile folder
// so that the next start opens it as the teacher left it. The size is the
// inner size before maximising, which a maximised window returns to. The
// position, where a shell keeps one (Windows), is that of the window before
// maximising too; a shell without it leaves the window to the system.
struct WindowState {
    int width;
    int height;
    bool maximized;
    std::optional<WindowPosition> position{};

    bool operator==(const WindowState&) const = default;
};

inline constexpr std::string_view kWindowStateFile = "window.json";

// What the kept file says, fitted to the window's smallest size and to the
// largest a screen may have; nothing for a file that is not a state.
std::optional<WindowState> readWindowState(std::string_view text, int minWidth, int minHeight);

std::string windowStateText(const WindowState& state);

// The state kept in `profileFolder`, read without waiting; nothing when there
// is none or it cannot be read.
std::optional<WindowState> loadWindowState(const std::string& profileFolder, int minWidth,
                                           int minHeight);

// Keeps the state in `profileFolder` in one step, for the user alone.
// Answers the failure's text.
std::optional<std::string> keepWindowState(const std::string& profileFolder,
                                           const WindowState& state);

}  // namespace markhaven::shell
