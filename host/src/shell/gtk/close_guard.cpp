#include "shell/gtk/close_guard.hpp"

#include <iostream>

namespace markhaven::shell::gtk {
namespace {

constexpr const char* kQuestion = "还有成绩没有导出";
constexpr const char* kExplanation =
    "关闭前要先导出吗？未导出的成绩仍保存在草稿中，下次打开登分页时可以恢复。";

// The page's own export, in its main world; it answers true only once the
// file is written and the draft marked exported.
constexpr const char* kExportBeforeClose = "return await window.markhavenExportBeforeClose()";

enum Response { kExport = 1, kCloseAnyway = 2, kGoBack = GTK_RESPONSE_CANCEL };

struct Answer {
    const char* label;
    Response response;
};

constexpr Answer kAnswers[] = {
    {"导出…", kExport},
    {"直接关闭", kCloseAnyway},
    {"返回", kGoBack},
};

struct CloseGuard {
    GtkWidget* window;
    WebKitWebView* view;
    const services::DraftStatus& status;
    // While the question or the export is under way, another close request
    // waits for it rather than asking again.
    bool asking = false;
    // Cancelled as the window goes, so a late answer of the page finds no guard.
    GCancellable* windowGone = g_cancellable_new();

    ~CloseGuard() {
        g_cancellable_cancel(windowGone);
        g_object_unref(windowGone);
    }
};

void exported(GObject* view, GAsyncResult* result, gpointer data) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(JSCValue) answer = webkit_web_view_call_async_javascript_function_finish(
        WEBKIT_WEB_VIEW(view), result, &error);
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return;
    }
    auto& guard = *static_cast<CloseGuard*>(data);
    if (answer != nullptr && jsc_value_is_boolean(answer) && jsc_value_to_boolean(answer)) {
        gtk_widget_destroy(guard.window);
        return;
    }
    if (error != nullptr) {
        std::cerr << "the export before closing failed: " << error->message << std::endl;
    }
    guard.asking = false;
}

void answered(GtkDialog* dialog, gint response, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    switch (response) {
        case kExport:
            webkit_web_view_call_async_javascript_function(guard.view, kExportBeforeClose, -1,
                                                           nullptr, nullptr, nullptr,
                                                           guard.windowGone, exported, &guard);
            return;
        case kCloseAnyway:
            gtk_widget_destroy(guard.window);
            return;
        default:  // 返回, Escape, or the dialog's own close button
            guard.asking = false;
    }
}

void ask(CloseGuard& guard) {
    GtkWindow* window = GTK_WINDOW(guard.window);
    GtkWidget* question = gtk_message_dialog_new(
        window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", kQuestion);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(question), "%s", kExplanation);
    for (const Answer& answer : kAnswers) {
        gtk_dialog_add_button(GTK_DIALOG(question), answer.label, answer.response);
    }
    // Going back is the safe answer for an Enter pressed out of habit.
    gtk_dialog_set_default_response(GTK_DIALOG(question), kGoBack);
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(question), kGoBack));
    gtk_window_set_title(GTK_WINDOW(question), gtk_window_get_title(window));
    g_signal_connect(question, "response", G_CALLBACK(answered), &guard);
    gtk_widget_show(question);
}

gboolean closeRequested(GtkWidget*, GdkEvent*, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    if (!guard.status.unexported()) {
        return FALSE;  // closes as usual
    }
    if (!guard.asking) {
        guard.asking = true;
        ask(guard);
    }
    return TRUE;
}

}  // namespace

void guardClosing(GtkWidget* window, WebKitWebView* view, const services::DraftStatus& status) {
    g_signal_connect_data(
        window, "delete-event", G_CALLBACK(closeRequested), new CloseGuard{window, view, status},
        [](gpointer guard, GClosure*) { delete static_cast<CloseGuard*>(guard); },
        static_cast<GConnectFlags>(0));
}

}  // namespace markhaven::shell::gtk
