#include "shell/window_state_keeper.hpp"

#include <iostream>
#include <utility>

namespace markhaven::shell {

WindowStateKeeper::WindowStateKeeper(protocol::Background& background, Write write,
                                     std::optional<WindowState> kept)
    : background_(background), write_(std::move(write)), kept_(kept) {}

void WindowStateKeeper::settled(const WindowState& state) {
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        latest_ = state;
        if (writing_ || latest_ == kept_) {
            return;  // the write under way takes the latest state when it is done
        }
        writing_ = true;
    }
    background_.run([this] { writeLatest(); }, [] {});
}

// A state that settles while one is written is written next, by the same
// worker, so an older state never lands after a newer one.
void WindowStateKeeper::writeLatest() {
    std::unique_lock<std::mutex> hold(mutex_);
    while (latest_ != kept_) {
        const WindowState state = *latest_;
        hold.unlock();
        const std::optional<std::string> failure = write_(state);
        hold.lock();
        if (failure) {
            std::cerr << "markhaven: the window's size is not kept: " << *failure << std::endl;
            break;
        }
        kept_ = state;
    }
    writing_ = false;
}

}  // namespace markhaven::shell
