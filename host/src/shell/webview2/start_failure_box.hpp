#pragma once

#include "app/start_failure.hpp"

namespace markhaven::shell::webview2 {

// The program is started from the desktop, where the standard error stream is
// seen by no one: the teacher is told in a message box what went wrong, and,
// when the WebView2 runtime is missing, how to get it.
void showStartFailure(const app::StartFailure& failure);

}  // namespace markhaven::shell::webview2
