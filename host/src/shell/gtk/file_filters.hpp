#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "services/save_dialog.hpp"

namespace markhaven::shell::gtk {

// Lists the pages' file types in a file chooser, the first one shown at start.
void addFileFilters(GtkFileChooser* chooser, const std::vector<services::FileFilter>& filters);

}  // namespace markhaven::shell::gtk
