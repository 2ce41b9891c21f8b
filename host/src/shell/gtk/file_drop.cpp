#include "shell/gtk/file_drop.hpp"

namespace markhaven::shell::gtk {
namespace {

bool carriesFiles(GdkDragContext* context) {
    const GdkAtom uriList = gdk_atom_intern_static_string("text/uri-list");
    for (GList* target = gdk_drag_context_list_targets(context); target != nullptr;
         target = target->next) {
        if (GDK_POINTER_TO_ATOM(target->data) == uriList) {
            return true;
        }
    }
    return false;
}

// Returning TRUE ends the signal here, before the web view's own handlers.
gboolean hovering(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer) {
    if (!carriesFiles(context)) {
        return FALSE;
    }
    gdk_drag_status(context, GDK_ACTION_COPY, time);
    return TRUE;
}

gboolean dropped(GtkWidget* view, GdkDragContext* context, gint, gint, guint time, gpointer) {
    if (!carriesFiles(context)) {
        return FALSE;
    }
    gtk_drag_get_data(view, context, gdk_atom_intern_static_string("text/uri-list"), time);
    return TRUE;
}

void grant(services::WriteScope& scope, const char* uri) {
    g_autofree char* path = g_filename_from_uri(uri, nullptr, nullptr);
    if (path == nullptr) {
        return;  // not a local file: nothing there could be written
    }
    const bool granted =
        g_file_test(path, G_FILE_TEST_IS_DIR) ? scope.allowFolder(path) : scope.allowFile(path);
    if (!granted) {
        g_warning("a dropped file has no absolute path: %s", path);
    }
}

void received(GtkWidget* view, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
              guint time, gpointer scope) {
    if (!carriesFiles(context)) {
        return;
    }
    g_signal_stop_emission_by_name(view, "drag-data-received");
    g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
    for (char** uri = uris; uri != nullptr && *uri != nullptr; ++uri) {
        grant(*static_cast<services::WriteScope*>(scope), *uri);
    }
    gtk_drag_finish(context, uris != nullptr, FALSE, time);
}

}  // namespace

void acceptFileDrops(WebKitWebView* view, services::WriteScope& scope) {
    g_signal_connect(view, "drag-motion", G_CALLBACK(hovering), nullptr);
    g_signal_connect(view, "drag-drop", G_CALLBACK(dropped), nullptr);
    g_signal_connect(view, "drag-data-received", G_CALLBACK(received), &scope);
}

}  // namespace markhaven::shell::gtk
