/*
 * Builds a top-level GTK window from a description and shows it in a separate step, so content can
 * be added in between. Building sets the title, role, sizes, hints and icons; showing reads the
 * same description again to decide whether the window appears and is brought forward. Nothing is
 * remembered here between the two steps.
 */
#include "shell/gtk/app_window.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace markhaven::shell::gtk {

namespace {

GdkPixbuf* decodePng(std::span<const std::uint8_t> png) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    bool decoded = loader && gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) &&
                   gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* picture = decoded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (picture) {
        // The loader owns the picture it hands out, so a reference is taken before the loader is
        // released; the caller must drop it.
        g_object_ref(picture);
    }
    if (loader) {
        g_object_unref(loader);
    }
    return picture;
}

// The whole set, so that each place a desktop shows the icon gets a size
// drawn for it. The icons are our own, compiled in: one that does not decode
// is a broken build, and the window keeps the rest.
void setIcons(GtkWindow* window, std::span<const app::WindowIcon> icons) {
    GList* pictures = nullptr;
    for (const app::WindowIcon& icon : icons) {
        if (GdkPixbuf* picture = decodePng(icon.png)) {
            pictures = g_list_append(pictures, picture);
        } else {
            g_warning("the %d-pixel window icon does not decode", icon.side);
        }
    }
    gtk_window_set_icon_list(window, pictures);
    // The window holds its own references by now, so the list goes together with ours. If no icon
    // decoded, the list is null, which both calls accept.
    g_list_free_full(pictures, g_object_unref);
}

}  // namespace

GtkWidget* makeAppWindow(const app::WindowDescription& description) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(widget);
    gtk_window_set_title(window, std::string(description.title).c_str());
    gtk_window_set_role(window, std::string(description.label).c_str());
    gtk_window_set_default_size(window, description.width, description.height);
    gtk_widget_set_size_request(widget, description.minWidth, description.minHeight);
    gtk_window_set_resizable(window, description.resizable);
    gtk_window_set_decorated(window, description.decorated);
    gtk_window_set_skip_taskbar_hint(window, description.hiddenFromTaskbar);
    gtk_window_set_focus_on_map(window, description.focused);
    setIcons(window, description.icons);
    return widget;
}

void showAppWindow(GtkWidget* window, const app::WindowDescription& description) {
    if (!description.visible) {
        return;
    }
    gtk_widget_show_all(window);
    // A window not meant to be focused is shown without being presented, which would raise it and
    // ask for the focus.
    if (description.focused) {
        gtk_window_present(GTK_WINDOW(window));
    }
}

}  // namespace markhaven::shell::gtk
