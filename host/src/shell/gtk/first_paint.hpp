#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/app_description.hpp"

namespace markhaven::shell::gtk {

// Puts the view into the window and shows the window as described once the
// view has painted its first page, so the window never shows an empty frame
// first. Until then the view loads and paints in an off-screen window of the
// same size. A failed load, an ended web process or ten seconds without a
// page show the window all the same. The description must outlive the window.
void showOnFirstPaint(GtkWidget* window, WebKitWebView* view,
                      const app::WindowDescription& description);

}  // namespace markhaven::shell::gtk
