/*
 * Shows a save dialog and hands the chosen path, or nothing, to a callback, all without blocking.
 * Each request travels as one heap-held `PendingChoice`: `ask` opens the chooser,
 * `saveDialogAnswered` takes the answer, and `confirmReplacing` puts a second question when the
 * default extension leads to another existing file. Declining that question leads back to `ask`,
 * so the round can repeat until the user settles or cancels. Between steps the pending choice is
 * owned by a signal connection as a raw pointer, and the handler must put it back into a
 * `unique_ptr` first.
 */
#include "shell/gtk/save_dialog.hpp"

#include <memory>
#include <optional>
#include <string>

#include "shell/gtk/file_filters.hpp"

namespace markhaven::shell::gtk {
namespace {

using services::SaveDialogOptions;

// One dialog waiting for the user, with what it needs once answered.
struct PendingChoice {
    // Borrowed: no reference is taken here, so the window has to outlive the pending choice.
    GtkWindow* parent;
    SaveDialogOptions options;
    services::SaveDialog::Closed closed;
    // Empty on the first showing; `confirmReplacing` fills it with the path in question.
    std::string suggestedPath;
};

void ask(std::unique_ptr<PendingChoice> pending);

// A folder only sets where the chooser opens. Otherwise "/tmp/out/marks.csv" opens "/tmp/out" with
// "marks.csv" filled in, while a bare "marks.csv" has the dirname "." and sets the name alone.
void placeAt(GtkFileChooser* chooser, const std::string& path) {
    if (g_file_test(path.c_str(), G_FILE_TEST_IS_DIR)) {
        gtk_file_chooser_set_current_folder(chooser, path.c_str());
        return;
    }
    g_autofree char* folder = g_path_get_dirname(path.c_str());
    g_autofree char* name = g_path_get_basename(path.c_str());
    if (g_path_is_absolute(path.c_str())) {
        gtk_file_chooser_set_current_folder(chooser, folder);
    }
    gtk_file_chooser_set_current_name(chooser, name);
}

// The chooser confirmed replacing the name it was given, not the one with the
// default extension added, so that one is confirmed here, in GTK's own words.
void confirmReplacing(std::unique_ptr<PendingChoice> pending, std::string path) {
    g_autofree char* name = g_path_get_basename(path.c_str());
    g_autofree char* folder = g_path_get_dirname(path.c_str());
    g_autofree char* folderName = g_path_get_basename(folder);
    // The texts are GTK's own message ids, double spaces and curly quotes included: change one
    // character and the lookup finds no translation, leaving English.
    GtkWidget* question = gtk_message_dialog_new(
        pending->parent,
        static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
        g_dgettext("gtk30", "A file named “%s” already exists.  Do you want to replace it?"), name);
    gtk_message_dialog_format_secondary_text(
        GTK_MESSAGE_DIALOG(question),
        g_dgettext("gtk30",
                   "The file already exists in “%s”.  Replacing it will overwrite its "
                   "contents."),
        folderName);
    gtk_dialog_add_buttons(GTK_DIALOG(question), g_dgettext("gtk30", "_Cancel"),
                           GTK_RESPONSE_CANCEL, g_dgettext("gtk30", "_Replace"),
                           GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
    // It continues the save dialog, so it carries that dialog's title.
    gtk_window_set_title(GTK_WINDOW(question), pending->options.title.c_str());
    // Kept for both outcomes: accepting reports this path, anything else reopens the chooser at
    // it.
    pending->suggestedPath = std::move(path);
    g_signal_connect(question, "response",
                     G_CALLBACK(+[](GtkDialog* dialog, gint response, gpointer data) {
                         std::unique_ptr<PendingChoice> pending(static_cast<PendingChoice*>(data));
                         gtk_widget_destroy(GTK_WIDGET(dialog));
                         // Closing the question by its window frame or Escape is not an accept
                         // either, so it also returns to the chooser.
                         if (response == GTK_RESPONSE_ACCEPT) {
                             pending->closed(pending->suggestedPath);
                         } else {
                             // Back to the chooser, to pick another name.
                             ask(std::move(pending));
                         }
                     }),
                     pending.release());
    gtk_widget_show(question);
}

void saveDialogAnswered(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<PendingChoice> pending(static_cast<PendingChoice*>(data));
    // Read before the dialog is released. It can be null even after an accept, when the choice has
    // no local path, and then counts as cancelled.
    g_autofree char* chosen = response == GTK_RESPONSE_ACCEPT
                                  ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                  : nullptr;
    // Drops the reference `ask` got on creation; no toolkit window list owns a native dialog.
    g_object_unref(dialog);
    if (chosen == nullptr) {
        pending->closed(std::nullopt);
        return;
    }
    std::string path = services::withDefaultExtension(chosen, pending->options);
    // An unchanged path was already confirmed by the chooser. If "marks" became "marks.csv" and
    // that exists, the user has not been asked yet.
    if (path != chosen && g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
        confirmReplacing(std::move(pending), std::move(path));
        return;
    }
    pending->closed(std::move(path));
}

void ask(std::unique_ptr<PendingChoice> pending) {
    const SaveDialogOptions& options = pending->options;
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        options.title.c_str(), pending->parent, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    addFileFilters(chooser, options.filters);
    // After a declined replacement the user's last path wins over the caller's default.
    if (!pending->suggestedPath.empty()) {
        placeAt(chooser, pending->suggestedPath);
    } else if (options.defaultPath) {
        placeAt(chooser, *options.defaultPath);
    }
    // `options` still refers into the released object, which lives on until the handler takes it
    // back.
    g_signal_connect(dialog, "response", G_CALLBACK(saveDialogAnswered), pending.release());
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

// The options are copied, since this returns while the dialog is still open.
void NativeSaveDialog::show(const SaveDialogOptions& options, Closed closed) {
    ask(std::make_unique<PendingChoice>(
        PendingChoice{parent_, options, std::move(closed), std::string()}));
}

}  // namespace markhaven::shell::gtk
