#include "shell/gtk/file_drop.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "contracts/page_contracts.hpp"
#include "shell/local_origin.hpp"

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

// Tells the page which files were dropped, so it can open one. A name that is
// not UTF-8 reaches the page with its odd bytes replaced, so a read of it fails
// with a text the teacher sees rather than the drop passing unnoticed.
void tellPage(WebKitWebView* view, const std::vector<std::string>& files) {
    const char* address = webkit_web_view_get_uri(view);
    if (address == nullptr || !isLocalAddress(address)) {
        return;
    }
    const std::string paths =
        nlohmann::json(files).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string script = "window.dispatchEvent(new CustomEvent('" +
                               std::string(contracts::filesDroppedEvent) +
                               "', { detail: { paths: " + paths + " } }))";
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
}

void received(GtkWidget* view, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
              guint time, gpointer callback) {
    if (!carriesFiles(context)) {
        return;
    }
    g_signal_stop_emission_by_name(view, "drag-data-received");
    g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
    Drop drop;
    for (char** uri = uris; uri != nullptr && *uri != nullptr; ++uri) {
        g_autofree char* path = g_filename_from_uri(*uri, nullptr, nullptr);
        if (path == nullptr) {
            continue;  // not a local file: nothing there could be read or written
        }
        (g_file_test(path, G_FILE_TEST_IS_DIR) ? drop.folders : drop.files).emplace_back(path);
    }
    gtk_drag_finish(context, uris != nullptr, FALSE, time);
    if (uris == nullptr) {
        return;
    }
    if (const auto& filesDropped = *static_cast<const FilesDropped*>(callback)) {
        filesDropped(drop);
    }
    tellPage(WEBKIT_WEB_VIEW(view), drop.files);
}

}  // namespace

void acceptFileDrops(WebKitWebView* view, const FilesDropped& callback) {
    g_signal_connect(view, "drag-motion", G_CALLBACK(hovering), nullptr);
    g_signal_connect(view, "drag-drop", G_CALLBACK(dropped), nullptr);
    g_signal_connect(view, "drag-data-received", G_CALLBACK(received),
                     const_cast<FilesDropped*>(&callback));
}

}  // namespace markhaven::shell::gtk
