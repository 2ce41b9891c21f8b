#include "shell/gtk/print_dialog.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "shell/print_file_name.hpp"

namespace markhaven::shell::gtk {
namespace {

// One print from its dialog to its end, with what it needs once answered.
struct PendingPrint {
    GtkWindow* parent;
    WebKitWebView* view;
    std::string title;
    services::PrintDialog::Closed closed;
    // Written when WebKit reports an error and moved into the answer at the end; empty means no
    // error was reported.
    std::optional<std::string> failure;
};

GtkPageSetup* a4Portrait() {
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size(setup, a4);
    gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_paper_size_free(a4);
    return setup;
}

// A file printed to takes the title the page gave (the report's).
GtkPrintSettings* namedAfter(const std::string& title) {
    GtkPrintSettings* settings = gtk_print_settings_new();
    const std::string name = printFileName(title);
    if (!name.empty()) {
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, name.c_str());
    }
    return settings;
}

void failed(WebKitPrintOperation*, GError* error, gpointer data) {
    static_cast<PendingPrint*>(data)->failure = error->message;
}

// Runs after "failed" too, so it answers either way, and ends the operation.
void finished(WebKitPrintOperation* operation, gpointer data) {
    std::unique_ptr<PendingPrint> pending(static_cast<PendingPrint*>(data));
    pending->closed({true, std::move(pending->failure)});
    g_object_unref(operation);
}

gboolean runDialog(gpointer data) {
    auto* pending = static_cast<PendingPrint*>(data);
    WebKitPrintOperation* operation = webkit_print_operation_new(pending->view);
    GtkPageSetup* setup = a4Portrait();
    webkit_print_operation_set_page_setup(operation, setup);
    g_object_unref(setup);
    GtkPrintSettings* settings = namedAfter(pending->title);
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(settings);
    g_signal_connect(operation, "failed", G_CALLBACK(failed), pending);
    if (webkit_print_operation_run_dialog(operation, pending->parent) ==
        WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
        g_signal_connect(operation, "finished", G_CALLBACK(finished), pending);
        return G_SOURCE_REMOVE;
    }
    std::unique_ptr<PendingPrint> cancelled(pending);
    g_object_unref(operation);
    cancelled->closed({false, std::nullopt});
    return G_SOURCE_REMOVE;
}

}  // namespace

void NativePrintDialog::show(Closed closed) {
    g_idle_add(runDialog, new PendingPrint{parent_, view_, std::exchange(title_, {}),
                                           std::move(closed), std::nullopt});
}

}  // namespace markhaven::shell::gtk
