#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "protocol/background.hpp"
#include "shell/window_state.hpp"

namespace markhaven::shell {

// Keeps the window's state as it settles, away from the window's thread: one
// write at a time, the latest state last, and nothing for a state already
// kept. Waiting for the background's writes (at close, at the session's
// end) waits for the last state too.
class WindowStateKeeper {
  public:
    // Writes one state; answers the failure's text.
    using Write = std::function<std::optional<std::string>(const WindowState& state)>;

    // `kept` is what the file already holds.
    WindowStateKeeper(protocol::Background& background, Write write,
                      std::optional<WindowState> kept);

    // From the window's thread, whenever the window's size or state settles.
    void settled(const WindowState& state);

  private:
    void writeLatest();

    protocol::Background& background_;
    Write write_;
    std::mutex mutex_;
    std::optional<WindowState> kept_;
    std::optional<WindowState> latest_;
    bool writing_ = false;
};

}  // namespace markhaven::shell
