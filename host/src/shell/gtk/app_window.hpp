#pragma once

#include <gtk/gtk.h>

#include "app/app_description.hpp"

namespace markhaven::shell::gtk {

// A top-level window as described, still empty and not yet shown.
GtkWidget* makeAppWindow(const app::WindowDescription& description);

// Shows the window as described, with what it holds.
void showAppWindow(GtkWidget* window, const app::WindowDescription& description);

}  // namespace markhaven::shell::gtk
