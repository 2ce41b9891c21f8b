#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/start_failure.hpp"
#include "shell/gtk/app_window.hpp"
#include "shell/gtk/automation.hpp"
#include "shell/gtk/close_guard.hpp"
#include "shell/gtk/drawing_without_gl.hpp"
#include "shell/gtk/file_drop.hpp"
#include "shell/gtk/first_paint.hpp"
#include "shell/gtk/input_method.hpp"
#include "shell/gtk/main_thread.hpp"
#include "shell/gtk/not_answering_dialog.hpp"
#include "shell/gtk/open_dialog.hpp"
#include "shell/gtk/print_dialog.hpp"
#include "shell/gtk/request_channel.hpp"
#include "shell/gtk/save_dialog.hpp"
#include "shell/gtk/single_instance.hpp"
#include "shell/gtk/web_context.hpp"
#include "shell/gtk/web_view.hpp"
#include "shell/gtk/window_size.hpp"
#include "shell/local_origin.hpp"
#include "shell/profile_lock.hpp"
#include "shell/shell.hpp"
#include "shell/shell_session.hpp"

namespace markhaven::shell {

namespace {

// The one window and what the shell offers the application while it lives.
class Session final : public ShellSession {
  public:
    explicit Session(std::string profileFolder)
        : ShellSession(std::move(profileFolder), gtk::runOnMainThread) {}

    // Opens the window with its web view; the application is wired to it by
    // `setup` before the first page loads.
    void openWindow(const app::WindowDescription& description, WebKitWebContext* context,
                    Automation automation, const Setup& setup);

    GtkWidget* window = nullptr;
    bool firstPageShown = false;
    std::optional<app::StartFailure> failure;

  private:
    // The dialogs and the channel are empty until openWindow fills them, so the dialog accessors
    // must not be called earlier than setup.
    std::optional<gtk::NativeSaveDialog> saveDialog_;
    std::optional<gtk::NativeOpenDialog> openDialog_;
    std::optional<gtk::NativePrintDialog> printDialog_;
    std::optional<gtk::RequestChannel> channel_;
};

// An empty DISPLAY counts as unset. With DISPLAY=:9 the text is "cannot open display :9".
std::string displayProblem() {
    const char* name = g_getenv("DISPLAY");
    return name && *name ? "cannot open display " + std::string(name)
                         : "no display to open: DISPLAY is not set";
}

// The web process is ended with the window rather than left to notice the
// program's exit, which one busy loading modules can miss and spin on.
void endWebProcess(GtkWidget*, gpointer view) {
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view));
}

void windowGone(GtkWidget*, gpointer sessionData) {
    static_cast<Session*>(sessionData)->window = nullptr;
    // The window can also be destroyed by run after the loop has ended; the level is then 0 and
    // there is no loop to quit.
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void noteLoad(WebKitWebView*, WebKitLoadEvent event, gpointer sessionData) {
    if (event == WEBKIT_LOAD_FINISHED) {
        static_cast<Session*>(sessionData)->firstPageShown = true;
    }
}

// Reasons other than the memory limit read as a crash; termination by the program itself is sorted
// out by the caller beforehand.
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
        // This only ends the loop. The window still stands, and run destroys it before it reports
        // the failure.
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
    if (session.window != nullptr && gtk_widget_get_visible(session.window)) {
        gtk_window_present(GTK_WINDOW(session.window));
    }
}

// Destroying the window sets off the destroy handlers, so a close that comes from the view ends
// the main loop too.
void closeWindow(WebKitWebView*, gpointer window) {
    gtk_widget_destroy(GTK_WIDGET(window));
}

void Session::openWindow(const app::WindowDescription& description, WebKitWebContext* context,
                         Automation automation, const Setup& setup) {
    window = gtk::makeAppWindow(description);
    gtk::keepWindowSize(window, description, profileFolder(), !unusableProfile.has_value());
    WebKitWebView* view = gtk::makeWebView(context, automation);
    g_signal_connect(view, "load-changed", G_CALLBACK(noteLoad), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(noteWebProcessEnd), this);
    g_signal_connect(view, "close", G_CALLBACK(closeWindow), window);
    saveDialog_.emplace(GTK_WINDOW(window));
    openDialog_.emplace(GTK_WINDOW(window));
    printDialog_.emplace(GTK_WINDOW(window), view);
    offerDialogs(*saveDialog_, *openDialog_, *printDialog_);
    channel_.emplace(view, dispatcher());
    setup(*this);
    gtk::guardClosing(window, view, closing());
    gtk::acceptFileDrops(view, filesDropped());
    if (automation == Automation::Allowed) {
        gtk::handOverToAutomation(context, view);
    }
    g_signal_connect(window, "destroy", G_CALLBACK(endWebProcess), view);
    g_signal_connect(window, "destroy", G_CALLBACK(windowGone), this);
    webkit_web_view_load_uri(view, startAddress(description.content).c_str());
    gtk::showOnFirstPaint(window, view, description);
}

}  // namespace

int run(const app::AppDescription& description, pages::PageStore store, Automation automation,
        const Setup& setup) {
    std::string bundleIdentifier(description.bundleIdentifier);
    g_set_prgname(bundleIdentifier.c_str());
    g_set_application_name(std::string(description.packageName).c_str());
    gtk::forgetServerlessXim();
    gtk::drawWithoutGl();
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
        if (instance.holderNotAnswering()) {
            gtk::showNotAnsweringDialog();
        }
        return app::reportStartFailure(*instance.failure(), std::cerr);
    }

    Session session(gtk::profileFolder(bundleIdentifier));
    session.unusableProfile = unusableProfile(session.profileFolder(), instance.profileProblem());
    if (session.unusableProfile) {
        std::cerr << "markhaven: " << *session.unusableProfile << std::endl;
    }
    instance.onShowRequest(presentWindow, &session);
    WebKitWebContext* context = gtk::makeWebContext(bundleIdentifier, store, automation);
    session.openWindow(description.window, context, automation, setup);

    gtk_main();
    instance.stopAnswering();

    if (session.window != nullptr) {
        gtk_widget_destroy(session.window);
    }
    g_object_unref(context);
    if (session.failure) {
        return app::reportStartFailure(*session.failure, std::cerr);
    }
    return 0;
}

}  // namespace markhaven::shell
