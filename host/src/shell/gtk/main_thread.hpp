#pragma once

#include "protocol/background.hpp"

namespace markhaven::shell::gtk {

// Runs `task` on the thread of the GTK main loop at its next turn; safe to
// call from any thread.
void runOnMainThread(services::Background::Task task);

}  // namespace markhaven::shell::gtk
