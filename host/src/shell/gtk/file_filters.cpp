/*
 * Turns each given filter into a GTK one with its name and patterns, added in the order given.
 */
#include "shell/gtk/file_filters.hpp"

namespace markhaven::shell::gtk {

void addFileFilters(GtkFileChooser* chooser, const std::vector<services::FileFilter>& filters) {
    for (const auto& filter : filters) {
        GtkFileFilter* entry = gtk_file_filter_new();
        gtk_file_filter_set_name(entry, filter.name.c_str());
        for (const auto& pattern : services::filterPatterns(filter)) {
            gtk_file_filter_add_pattern(entry, pattern.c_str());
        }
        // The chooser takes over the new filter's floating reference, so nothing is released here.
        gtk_file_chooser_add_filter(chooser, entry);
    }
}

}  // namespace markhaven::shell::gtk
