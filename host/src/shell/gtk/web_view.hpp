#pragma once

#include <webkit2/webkit2.h>

#include "shell/shell.hpp"

namespace markhaven::shell::gtk {

// A web view of the context that stays on the local origin (see
// navigation_guard.hpp). Floating, for a window to take.
WebKitWebView* makeWebView(WebKitWebContext* context, Automation automation);

}  // namespace markhaven::shell::gtk
