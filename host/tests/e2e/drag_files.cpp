// A stand-in for a file manager: one small window at the screen's bottom right
// corner from which the files named on the command line can be dragged. It
// tells on standard output, a line each, when a drag begins ("begun") and
// when the window under the pointer takes the files ("accepted"), so a test
// moves on once the drag is there rather than after a time.
#include <gtk/gtk.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<char*> uris;

void tell(const char* what) {
    std::puts(what);
    std::fflush(stdout);
}

void giveUris(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer) {
    gtk_selection_data_set_uris(data, uris.data());
}

void actionChanged(GdkDragContext*, GdkDragAction action, gpointer) {
    if (action != 0) {
        tell("accepted");
    }
}

void dragBegan(GtkWidget*, GdkDragContext* context, gpointer) {
    tell("begun");
    g_signal_connect(context, "action-changed", G_CALLBACK(actionChanged), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        uris.push_back(g_filename_to_uri(argv[i], nullptr, nullptr));
    }
    uris.push_back(nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "drag files");
    gtk_window_set_default_size(GTK_WINDOW(window), 100, 100);
    gtk_window_move(GTK_WINDOW(window), 1150, 650);
    GtkWidget* source = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), source);
    gtk_drag_source_set(source, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(source);
    g_signal_connect(source, "drag-data-get", G_CALLBACK(giveUris), nullptr);
    g_signal_connect(source, "drag-begin", G_CALLBACK(dragBegan), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
}
