#pragma once

#include <webkit2/webkit2.h>

#include "shell/shell.hpp"

namespace markhaven::shell::gtk {

// Asks before the window closes on scores the page has not exported: export
// them first, close anyway, or go back. Whether to ask is `question`'s to say,
// given the count the page answers; a page that does not answer within a
// second counts as no answer. With no question bound, or nothing to ask
// about, the window closes at once. `question` must outlive the window.
void guardClosing(GtkWidget* window, WebKitWebView* view, const CloseQuestion& question);

}  // namespace markhaven::shell::gtk
