#pragma once

#include <webkit2/webkit2.h>

#include "shell/closing.hpp"

namespace markhaven::shell::gtk {

// Carries out `closing`'s steps for the window: asks the page for its count,
// shows the question (export first, close anyway, or go back) and runs the
// page's export. `closing` must outlive the window.
void guardClosing(GtkWidget* window, WebKitWebView* view, Closing& closing);

}  // namespace markhaven::shell::gtk
