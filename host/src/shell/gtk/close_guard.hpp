#pragma once

#include <webkit2/webkit2.h>

#include "services/draft_status.hpp"

namespace markhaven::shell::gtk {

// Asks before the window closes on scores the page has not exported (as
// `status` tells): export them first, close anyway, or go back. With nothing
// unexported the window closes at once. `status` must outlive the window.
void guardClosing(GtkWidget* window, WebKitWebView* view, const services::DraftStatus& status);

}  // namespace markhaven::shell::gtk
