#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/start_failure.hpp"
#include "shell/gtk/app_window.hpp"
#include "shell/gtk/automation.hpp"
#include "shell/gtk/close_guard.hpp"
#include "shell/gtk/file_drop.hpp"
#include "shell/gtk/first_paint.hpp"
#include "shell/gtk/input_method.hpp"
#include "shell/gtk/main_thread.hpp"
#include "shell/gtk/request_channel.hpp"
#include "shell/gtk/single_instance.hpp"
#include "shell/gtk/web_context.hpp"
#include "shell/gtk/web_view.hpp"
#include "shell/local_origin.hpp"
#include "shell/shell.hpp"

namespace markhaven::shell {

namespace {

struct Session {
    explicit Session(std::string profileFolder) : draftStore(std::move(profileFolder)) {}

    std::vector<GtkWidget*> openWindows;
    bool firstPageShown = false;
    std::optional<app::StartFailure> failure;
    // What the pages may write, granted by the save dialog and by drops.
    services::WriteScope writeScope;
    // The page's scores kept on disk, and whether they were exported since.
    services::DraftStore draftStore;
    services::DraftStatus draftStatus;
    // File work of the requests; closing waits for a write still under way.
    services::ThreadedBackground background{gtk::runOnMainThread};
    std::vector<std::unique_ptr<gtk::RequestChannel>> channels;
};

std::string displayProblem() {
    const char* name = g_getenv("DISPLAY");
    return name && *name ? "cannot open display " + std::string(name)
                         : "no display to open: DISPLAY is not set";
}

// The web process is ended here rather than left to notice the program's exit:
// one busy loading modules was seen spinning on after the program had gone.
void endWebProcess(GtkWidget*, gpointer view) {
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view));
}

void forgetWindow(GtkWidget* window, gpointer sessionData) {
    auto& session = *static_cast<Session*>(sessionData);
    std::erase(session.openWindows, window);
    if (session.openWindows.empty() && gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void noteLoad(WebKitWebView*, WebKitLoadEvent event, gpointer sessionData) {
    if (event == WEBKIT_LOAD_FINISHED) {
        static_cast<Session*>(sessionData)->firstPageShown = true;
    }
}

const char* terminationText(WebKitWebProcessTerminationReason reason) {
    return reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
               ? "the web process exceeded its memory limit"
               : "the web process crashed";
}

// A web process that dies before the first page is shown means the web view
// could not start; later, the page is loaded afresh so the window is not left blank.
void noteWebProcessEnd(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                       gpointer sessionData) {
    auto& session = *static_cast<Session*>(sessionData);
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) {
        return;  // our own doing, as the window closes
    }
    if (!session.firstPageShown) {
        session.failure =
            app::StartFailure{.error = "WebViewUnavailable", .detail = terminationText(reason)};
        gtk_main_quit();
        return;
    }
    std::cerr << terminationText(reason) << "; loading the page again" << std::endl;
    webkit_web_view_reload(view);
}

// Another start asked for the program: it gets the window that is open. A
// window still waiting for its first page shows itself once it is painted.
void presentWindow(gpointer sessionData) {
    auto& session = *static_cast<Session*>(sessionData);
    if (!session.openWindows.empty() && gtk_widget_get_visible(session.openWindows.front())) {
        gtk_window_present(GTK_WINDOW(session.openWindows.front()));
    }
}

void closeWindow(WebKitWebView*, gpointer window) {
    gtk_widget_destroy(GTK_WIDGET(window));
}

// A window with its web view, opened on its page; the session follows it.
void openWindow(const app::WindowDescription& description, WebKitWebContext* context,
                Automation automation, Session& session) {
    GtkWidget* window = gtk::makeAppWindow(description);
    WebKitWebView* view = gtk::makeWebView(context, automation);
    g_signal_connect(view, "load-changed", G_CALLBACK(noteLoad), &session);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(noteWebProcessEnd), &session);
    g_signal_connect(view, "close", G_CALLBACK(closeWindow), window);
    session.channels.push_back(std::make_unique<gtk::RequestChannel>(
        view, GTK_WINDOW(window), session.writeScope, session.background, session.draftStore,
        session.draftStatus));
    gtk::guardClosing(window, view, session.draftStatus);
    gtk::acceptFileDrops(view, session.writeScope);
    if (automation == Automation::Allowed && session.openWindows.empty()) {
        gtk::handOverToAutomation(context, view);
    }
    g_signal_connect(window, "destroy", G_CALLBACK(endWebProcess), view);
    g_signal_connect(window, "destroy", G_CALLBACK(forgetWindow), &session);
    session.openWindows.push_back(window);
    webkit_web_view_load_uri(view, startAddress(description.content).c_str());
    gtk::showOnFirstPaint(window, view, description);
}

}  // namespace

int run(const app::AppDescription& description, pages::PageStore store, Automation automation) {
    std::string bundleIdentifier(description.bundleIdentifier);
    g_set_prgname(bundleIdentifier.c_str());
    g_set_application_name(std::string(description.packageName).c_str());
    gtk::forgetServerlessXim();
    if (!gtk_init_check(nullptr, nullptr)) {
        return app::reportStartFailure({.error = "DisplayUnavailable", .detail = displayProblem()},
                                       std::cerr);
    }
    gtk::avoidServerlessXim();

    gtk::SingleInstance instance(bundleIdentifier, gtk::profileFolder(bundleIdentifier));
    if (instance.shownElsewhere()) {
        return 0;
    }
    if (instance.failure()) {
        return app::reportStartFailure(*instance.failure(), std::cerr);
    }

    Session session(gtk::profileFolder(bundleIdentifier));
    instance.onShowRequest(presentWindow, &session);
    WebKitWebContext* context = gtk::makeWebContext(bundleIdentifier, store, automation);
    for (const app::WindowDescription& windowDescription : description.windows) {
        openWindow(windowDescription, context, automation, session);
    }

    gtk_main();
    instance.stopAnswering();

    for (GtkWidget* window : std::vector(session.openWindows)) {
        gtk_widget_destroy(window);
    }
    g_object_unref(context);
    if (session.failure) {
        return app::reportStartFailure(*session.failure, std::cerr);
    }
    return 0;
}

}  // namespace markhaven::shell
