#include "shell/gtk/close_guard.hpp"

#include <iostream>
#include <optional>
#include <string>

#include "contracts/page_contracts.hpp"

namespace markhaven::shell::gtk {
namespace {

// The page's own count and export, in its main world. The export answers true
// only once the file is written and the draft marked exported.
std::string callOnWindow(std::string_view function, std::string_view await) {
    return "return " + std::string(await) + "window." + std::string(function) + "()";
}

// Going back answers as Escape and the dialog's close button do.
gint responseOf(std::size_t button) {
    return kCloseAnswerButtons[button].answer == CloseAnswer::GoBack
               ? GTK_RESPONSE_CANCEL
               : static_cast<gint>(button) + 1;
}

CloseAnswer answerOf(gint response) {
    for (std::size_t button = 0; button < std::size(kCloseAnswerButtons); ++button) {
        if (responseOf(button) == response) {
            return kCloseAnswerButtons[button].answer;
        }
    }
    return CloseAnswer::GoBack;
}

struct CloseGuard {
    GtkWidget* window;
    WebKitWebView* view;
    Closing& closing;
    // The count the page is asked for, and the time it is given to answer.
    GCancellable* countAsked = nullptr;
    guint countTimer = 0;
    unsigned timedAsk = 0;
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

void take(CloseGuard& guard, CloseStep step);

void exported(GObject* view, GAsyncResult* result, gpointer data) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(JSCValue) answer = webkit_web_view_call_async_javascript_function_finish(
        WEBKIT_WEB_VIEW(view), result, &error);
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return;
    }
    if (error != nullptr) {
        std::cerr << "the export before closing failed: " << error->message << std::endl;
    }
    auto& guard = *static_cast<CloseGuard*>(data);
    take(guard, guard.closing.exportFinished(answer != nullptr && jsc_value_is_boolean(answer) &&
                                             jsc_value_to_boolean(answer)));
}

void questionAnswered(GtkDialog* dialog, gint response, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    take(guard, guard.closing.teacherAnswered(answerOf(response)));
}

void ask(CloseGuard& guard) {
    GtkWindow* window = GTK_WINDOW(guard.window);
    const std::string text(kCloseQuestion);
    const std::string explanation(kCloseExplanation);
    GtkWidget* question = gtk_message_dialog_new(
        window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", text.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(question), "%s",
                                             explanation.c_str());
    for (std::size_t button = 0; button < std::size(kCloseAnswerButtons); ++button) {
        gtk_dialog_add_button(GTK_DIALOG(question),
                              std::string(kCloseAnswerButtons[button].label).c_str(),
                              responseOf(button));
    }
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
    gtk_widget_grab_focus(
        gtk_dialog_get_widget_for_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL));
    gtk_window_set_title(GTK_WINDOW(question), gtk_window_get_title(window));
    g_signal_connect(question, "response", G_CALLBACK(questionAnswered), &guard);
    gtk_widget_show(question);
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
    take(guard, guard.closing.pageAnswered(count));
}

gboolean pageTookTooLong(gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    guard.countTimer = 0;
    guard.stopCounting();
    take(guard, guard.closing.pageTookTooLong(guard.timedAsk));
    return G_SOURCE_REMOVE;
}

void take(CloseGuard& guard, CloseStep step) {
    switch (step) {
        case CloseStep::Nothing:
            return;
        case CloseStep::Close:
            gtk_widget_destroy(guard.window);
            return;
        case CloseStep::AskPage:
            guard.countAsked = g_cancellable_new();
            guard.timedAsk = guard.closing.asked();
            webkit_web_view_call_async_javascript_function(
                guard.view, callOnWindow(contracts::unexportedCountFunction, "").c_str(), -1,
                nullptr, nullptr, nullptr, guard.countAsked, counted, &guard);
            guard.countTimer =
                g_timeout_add(static_cast<guint>(kPageAnswerTime.count()), pageTookTooLong, &guard);
            return;
        case CloseStep::AskTeacher:
            ask(guard);
            return;
        case CloseStep::ExportOnPage:
            webkit_web_view_call_async_javascript_function(
                guard.view, callOnWindow(contracts::exportBeforeCloseFunction, "await ").c_str(),
                -1, nullptr, nullptr, nullptr, guard.windowGone, exported, &guard);
            return;
    }
}

gboolean closeRequested(GtkWidget*, GdkEvent*, gpointer data) {
    auto& guard = *static_cast<CloseGuard*>(data);
    const CloseStep step = guard.closing.requested(true);
    if (step == CloseStep::Close) {
        return FALSE;  // closes as usual
    }
    take(guard, step);
    return TRUE;
}

}  // namespace

void guardClosing(GtkWidget* window, WebKitWebView* view, Closing& closing) {
    g_signal_connect_data(
        window, "delete-event", G_CALLBACK(closeRequested), new CloseGuard{window, view, closing},
        [](gpointer guard, GClosure*) { delete static_cast<CloseGuard*>(guard); },
        static_cast<GConnectFlags>(0));
}

}  // namespace markhaven::shell::gtk
