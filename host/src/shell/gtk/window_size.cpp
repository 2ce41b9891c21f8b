#include "shell/gtk/window_size.hpp"

#include <iostream>
#include <optional>

#include "shell/window_state.hpp"

namespace markhaven::shell::gtk {
namespace {

struct SizeKeeper {
    std::string profileFolder;
    WindowState state;
};

// The size a maximised window returns to is the one it had before; the
// events of a maximised window do not change it.
gboolean sizeChanged(GtkWidget* window, GdkEventConfigure*, gpointer data) {
    auto& keeper = *static_cast<SizeKeeper*>(data);
    if (!gtk_window_is_maximized(GTK_WINDOW(window))) {
        gtk_window_get_size(GTK_WINDOW(window), &keeper.state.width, &keeper.state.height);
    }
    return FALSE;
}

gboolean stateChanged(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    static_cast<SizeKeeper*>(data)->state.maximized =
        (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    return FALSE;
}

// At close, once: a few bytes, written in one step.
void windowClosing(GtkWidget*, gpointer data) {
    const auto& keeper = *static_cast<SizeKeeper*>(data);
    if (const auto failure = keepWindowState(keeper.profileFolder, keeper.state)) {
        std::cerr << "markhaven: the window's size is not kept: " << *failure << std::endl;
    }
}

void forget(gpointer data, GClosure*) {
    delete static_cast<SizeKeeper*>(data);
}

}  // namespace

void keepWindowSize(GtkWidget* window, const app::WindowDescription& description,
                    const std::string& profileFolder, bool profileUsable) {
    if (!profileUsable || !description.resizable) {
        return;
    }
    const std::optional<WindowState> kept =
        loadWindowState(profileFolder, description.minWidth, description.minHeight);
    auto* keeper = new SizeKeeper{
        profileFolder, kept.value_or(WindowState{description.width, description.height, false})};
    if (kept) {
        gtk_window_set_default_size(GTK_WINDOW(window), kept->width, kept->height);
        if (kept->maximized) {
            gtk_window_maximize(GTK_WINDOW(window));
        }
    }
    g_signal_connect(window, "configure-event", G_CALLBACK(sizeChanged), keeper);
    g_signal_connect(window, "window-state-event", G_CALLBACK(stateChanged), keeper);
    g_signal_connect_data(window, "unrealize", G_CALLBACK(windowClosing), keeper, forget,
                          static_cast<GConnectFlags>(0));
}

}  // namespace markhaven::shell::gtk
