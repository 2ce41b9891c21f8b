#pragma once

#include <gtk/gtk.h>

#include <string>

#include "app/app_description.hpp"

namespace markhaven::shell::gtk {

// Opens the window at the size and state kept in the profile folder, follows
// what the teacher makes of it, and keeps that as the window closes. With no
// usable profile folder the window opens as described and nothing is kept.
void keepWindowSize(GtkWidget* window, const app::WindowDescription& description,
                    const std::string& profileFolder, bool profileUsable);

}  // namespace markhaven::shell::gtk
