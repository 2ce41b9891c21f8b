/*
 * Shows the native file chooser and returns at once; the answer arrives later through the response
 * signal, which carries a heap copy of the callback. The response handler takes over both that
 * copy and the dialog and releases them.
 */
#include "shell/gtk/open_dialog.hpp"

#include <memory>
#include <optional>
#include <string>

#include "shell/gtk/file_filters.hpp"

namespace markhaven::shell::gtk {
namespace {

void openDialogAnswered(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<services::OpenDialog::Closed> closed(
        static_cast<services::OpenDialog::Closed*>(data));
    // A response other than accept leaves this null, and the callback then gets no path.
    g_autofree char* chosen = response == GTK_RESPONSE_ACCEPT
                                  ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                  : nullptr;
    // The path is already copied out, so the dialog can go before the callback runs.
    g_object_unref(dialog);
    (*closed)(chosen != nullptr ? std::optional<std::string>(chosen) : std::nullopt);
}

}  // namespace

void NativeOpenDialog::show(const services::OpenDialogOptions& options, Closed closed) {
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        options.title.c_str(), parent_, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    addFileFilters(GTK_FILE_CHOOSER(dialog), options.filters);
    g_signal_connect(dialog, "response", G_CALLBACK(openDialogAnswered),
                     new Closed(std::move(closed)));
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace markhaven::shell::gtk
