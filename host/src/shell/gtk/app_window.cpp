#include "shell/gtk/app_window.hpp"

#include <string>

namespace markhaven::shell::gtk {

namespace {

void setIcon(GtkWindow* window, const app::WindowIcon& icon) {
    GBytes* pixels = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
    GdkPixbuf* picture = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                   icon.height, icon.width * 4);
    gtk_window_set_icon(window, picture);
    g_object_unref(picture);
    g_bytes_unref(pixels);
}

// A see-through window needs a visual with an alpha channel, where the
// screen offers one.
void makeTransparent(GtkWindow* window) {
    GdkScreen* screen = gtk_window_get_screen(window);
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) {
        gtk_widget_set_visual(GTK_WIDGET(window), visual);
        gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
    }
}

}  // namespace

GtkWidget* makeAppWindow(const app::WindowDescription& description) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(widget);
    gtk_window_set_title(window, std::string(description.title).c_str());
    gtk_window_set_role(window, std::string(description.label).c_str());
    gtk_window_set_default_size(window, description.width, description.height);
    gtk_window_set_resizable(window, description.resizable);
    gtk_window_set_decorated(window, description.decorated);
    gtk_window_set_keep_above(window, description.alwaysOnTop);
    gtk_window_set_skip_taskbar_hint(window, description.hiddenFromTaskbar);
    gtk_window_set_focus_on_map(window, description.focused);
    setIcon(window, description.icon);
    if (description.transparent) {
        makeTransparent(window);
    }
    if (description.maximized) {
        gtk_window_maximize(window);
    }
    if (description.fullScreen) {
        gtk_window_fullscreen(window);
    }
    return widget;
}

void showAppWindow(GtkWidget* window, const app::WindowDescription& description) {
    if (!description.visible) {
        return;
    }
    gtk_widget_show_all(window);
    if (description.focused) {
        gtk_window_present(GTK_WINDOW(window));
    }
}

}  // namespace markhaven::shell::gtk
