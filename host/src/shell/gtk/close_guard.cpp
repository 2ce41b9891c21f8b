#include "shell/gtk/close_guard.hpp"

#include <iostream>
#include <optional>
#include <string>

#include "contracts/page_contracts.hpp"

namespace markhaven::shell::gtk {
namespace {

constexpr const char* kQuestion = "还有成绩没有导出";
constexpr const char* kExplanation =
    "关闭前要先导出吗？未导出的成绩仍保存在草稿中，下次打开登分页时可以恢复。";

// A page busy for longer than this is taken as one that will not answer.
constexpr guint kPageAnswerMilliseconds = 1000;

// The page's own count and export, in its main world. The export answers true
// only once the file is written and the draft marked exported.
std::string callOnWindow(std::string_view function, std::string_view await) {
    return "return " + std::string(await) + "window." + std::string(function) + "()";
}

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
    const CloseQuestion& question;
    // While the page is asked, the question shown or the export under way,
    // another close request waits for it rather than asking again.
    bool asking = false;
    // The count the page is asked for, and the time it is given to answer.
    GCancellable* countAsked = nullptr;
    guint countTimer = 0;
    // Cancelled as the window goes, so a late answer of the page finds no guard.
    GCancellable* windowGone = g_cancellable_new();

    ~CloseGuard() {
        g_cancellable_cancel(windowGone);
        g_object_unref(windowGone);
        stopCounting();
    }

    void stopCounting() {
        if (countTimer != 0) {
            g_source_remove(countTimer);
            countTimer = 0;
        }
        if (countAsked != nullptr) {
            g_cancellable_cancel(countAsked);
            g_clear_object(&countAsked);
        }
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

void questionAnswered(GtkDialog* dialog, gint response, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    switch (response) {
        case kExport:
            webkit_web_view_call_async_javascript_function(
                guard.view, callOnWindow(contracts::exportBeforeCloseFunction, "await ").c_str(),
                -1, nullptr, nullptr, nullptr, guard.windowGone, exported, &guard);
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
    g_signal_connect(question, "response", G_CALLBACK(questionAnswered), &guard);
    gtk_widget_show(question);
}

void askOrClose(CloseGuard& guard, std::optional<double> pageUnexported) {
    if (guard.question(pageUnexported)) {
        ask(guard);
    } else {
        gtk_widget_destroy(guard.window);
    }
}

void counted(GObject* view, GAsyncResult* result, gpointer data) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(JSCValue) answer = webkit_web_view_call_async_javascript_function_finish(
        WEBKIT_WEB_VIEW(view), result, &error);
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return;  // the window went, or the page took too long and was not waited for
    }
    auto& guard = *static_cast<CloseGuard*>(data);
    guard.stopCounting();
    std::optional<double> count;
    if (answer != nullptr && jsc_value_is_number(answer)) {
        count = jsc_value_to_double(answer);
    }
    askOrClose(guard, count);
}

gboolean pageTookTooLong(gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    guard.countTimer = 0;
    guard.stopCounting();
    askOrClose(guard, std::nullopt);
    return G_SOURCE_REMOVE;
}

// The page holds the scores, so it is asked how many are unexported; the
// answer comes back later, and the window stays until then.
gboolean closeRequested(GtkWidget*, GdkEvent*, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    if (!guard.question) {
        return FALSE;  // closes as usual
    }
    if (guard.asking) {
        return TRUE;
    }
    guard.asking = true;
    guard.countAsked = g_cancellable_new();
    webkit_web_view_call_async_javascript_function(
        guard.view, callOnWindow(contracts::unexportedCountFunction, "").c_str(), -1, nullptr,
        nullptr, nullptr, guard.countAsked, counted, &guard);
    guard.countTimer = g_timeout_add(kPageAnswerMilliseconds, pageTookTooLong, &guard);
    return TRUE;
}

}  // namespace

void guardClosing(GtkWidget* window, WebKitWebView* view, const CloseQuestion& question) {
    g_signal_connect_data(
        window, "delete-event", G_CALLBACK(closeRequested), new CloseGuard{window, view, question},
        [](gpointer guard, GClosure*) { delete static_cast<CloseGuard*>(guard); },
        static_cast<GConnectFlags>(0));
}

}  // namespace markhaven::shell::gtk
