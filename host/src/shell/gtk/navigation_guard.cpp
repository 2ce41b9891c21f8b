#include "shell/gtk/navigation_guard.hpp"

#include <gtk/gtk.h>

#include <iostream>
#include <list>
#include <string>

#include "shell/clicked_links.hpp"
#include "shell/gtk/drawing_without_gl.hpp"
#include "shell/local_origin.hpp"
#include "shell/navigation_policy.hpp"

namespace markhaven::shell::gtk {

namespace {

// The user's clicks are watched from a script world of their own: page
// scripts can neither see nor remove its listener, nor post to its handler,
// and only the user's own input makes a trusted event. It runs on the window
// before any listener of the page and reports every click, on a link or not.
constexpr const char* kClickWorld = "markhaven-clicks";
constexpr const char* kClickHandler = "markhavenClick";
constexpr const char* kReportClicks = R"((() => {
  const report = window.webkit.messageHandlers.markhavenClick
  const linkOf = (event) =>
    event.composedPath().find((node) =>
      (node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement) && node.hasAttribute('href'))
  const note = (event) => {
    if (event.isTrusted) report.postMessage(linkOf(event)?.href ?? '')
  }
  window.addEventListener('click', note, true)
  window.addEventListener('auxclick', note, true)
})())";

// How long a navigation WebKit calls a user's link click waits for the report
// of that click. The report is sent first on the same connection, so it is
// normally there already.
constexpr guint kReportPatienceMs = 500;

class Guard;

// A navigation held until its click is known.
struct HeldNavigation {
    Guard* guard;
    WebKitPolicyDecision* decision;
    std::string address;
    guint timeout;
};

class Guard {
  public:
    explicit Guard(WebKitWebView* view)
        : view_(view),
          manager_(WEBKIT_USER_CONTENT_MANAGER(
              g_object_ref(webkit_web_view_get_user_content_manager(view)))) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    // A decision let go undecided is refused by WebKit.
    ~Guard() {
        for (HeldNavigation& held : held_) {
            g_source_remove(held.timeout);
            g_object_unref(held.decision);
        }
        g_signal_handler_disconnect(manager_, reports_);
        g_object_unref(manager_);
    }

    void watchClicks() {
        WebKitUserContentManager* manager = manager_;
        const std::string localDocuments = std::string(kLocalOrigin) + "/*";
        const char* allowList[] = {localDocuments.c_str(), nullptr};
        WebKitUserScript* script = webkit_user_script_new_for_world(
            kReportClicks, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kClickWorld, allowList, nullptr);
        webkit_user_content_manager_add_script(manager, script);
        webkit_user_script_unref(script);
        webkit_user_content_manager_register_script_message_handler_in_world(manager, kClickHandler,
                                                                             kClickWorld);
        const std::string signal = std::string("script-message-received::") + kClickHandler;
        reports_ = g_signal_connect(manager, signal.c_str(), G_CALLBACK(clickReported), this);
    }

    void decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                WebKitNavigationAction* action);

  private:
    static void clickReported(WebKitUserContentManager*, WebKitJavascriptResult* report,
                              gpointer data);
    static gboolean reportLate(gpointer data);
    void leaveIfClicked(WebKitPolicyDecision* decision, const std::string& address,
                        ClickedLinks::Answer answer);
    void openExternally(const char* address);

    WebKitWebView* view_;
    WebKitUserContentManager* manager_;
    gulong reports_ = 0;
    ClickedLinks clicks_;
    std::list<HeldNavigation> held_;
};

// WebKit says whether a click on a link started the navigation and whether the
// user's own input was behind it; a script's location change, a frame's load,
// window.open and a link clicked by script alone are not the user's click.
NavigationCause causeOf(WebKitNavigationAction* action) {
    const bool userClickedLink = webkit_navigation_action_get_navigation_type(action) ==
                                     WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                                 webkit_navigation_action_is_user_gesture(action) &&
                                 !webkit_navigation_action_is_redirect(action);
    return userClickedLink ? NavigationCause::UserClickedLink : NavigationCause::Other;
}

void Guard::decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                   WebKitNavigationAction* action) {
    std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    switch (judgeNavigation(address, causeOf(action))) {
        case NavigationVerdict::Allow:
            // The program has one window, so a page meant for a new one opens here.
            if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
                webkit_policy_decision_ignore(decision);
                webkit_web_view_load_uri(view_, address.c_str());
                return;
            }
            webkit_policy_decision_use(decision);
            return;
        case NavigationVerdict::OpenExternally: {
            // WebKit's user click may still be a link that script clicked
            // while handling the user's click on something else.
            const auto answer = clicks_.claim(address, ClickedLinks::Clock::now());
            if (answer != ClickedLinks::Answer::Unknown) {
                leaveIfClicked(decision, address, answer);
                return;
            }
            g_object_ref(decision);
            held_.push_back({this, decision, address, 0});
            held_.back().timeout = g_timeout_add(kReportPatienceMs, reportLate, &held_.back());
            return;
        }
        case NavigationVerdict::Refuse:
            webkit_policy_decision_ignore(decision);
            return;
    }
}

void Guard::leaveIfClicked(WebKitPolicyDecision* decision, const std::string& address,
                           ClickedLinks::Answer answer) {
    webkit_policy_decision_ignore(decision);
    if (answer == ClickedLinks::Answer::Clicked) {
        openExternally(address.c_str());
    }
}

void Guard::clickReported(WebKitUserContentManager*, WebKitJavascriptResult* report,
                          gpointer data) {
    auto& guard = *static_cast<Guard*>(data);
    JSCValue* link = webkit_javascript_result_get_js_value(report);
    g_autofree char* text = jsc_value_is_string(link) ? jsc_value_to_string(link) : nullptr;
    guard.clicks_.noteClick(text != nullptr ? text : "", ClickedLinks::Clock::now());
    for (auto held = guard.held_.begin(); held != guard.held_.end();) {
        const auto answer = guard.clicks_.claim(held->address, ClickedLinks::Clock::now());
        g_source_remove(held->timeout);
        guard.leaveIfClicked(held->decision, held->address, answer);
        g_object_unref(held->decision);
        held = guard.held_.erase(held);
    }
}

gboolean Guard::reportLate(gpointer data) {
    auto* held = static_cast<HeldNavigation*>(data);
    Guard& guard = *held->guard;
    webkit_policy_decision_ignore(held->decision);
    g_object_unref(held->decision);
    guard.held_.remove_if([held](const HeldNavigation& h) { return &h == held; });
    return G_SOURCE_REMOVE;
}

// As gtk_show_uri_on_window does, with the handler's environment as the user has it.
void Guard::openExternally(const char* address) {
    GdkAppLaunchContext* context =
        gdk_display_get_app_launch_context(gtk_widget_get_display(GTK_WIDGET(view_)));
    gdk_app_launch_context_set_timestamp(context, GDK_CURRENT_TIME);
    leaveOutDrawingSettings(G_APP_LAUNCH_CONTEXT(context));
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(address, G_APP_LAUNCH_CONTEXT(context), &error)) {
        std::cerr << "could not open " << address << ": " << error->message << std::endl;
        g_error_free(error);
    }
    g_object_unref(context);
}

gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                      gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    static_cast<Guard*>(data)->decide(decision, type, action);
    return TRUE;
}

void forget(gpointer guard) {
    delete static_cast<Guard*>(guard);
}

}  // namespace

void guardNavigation(WebKitWebView* view) {
    auto* guard = new Guard(view);
    guard->watchClicks();
    g_object_set_data_full(G_OBJECT(view), "markhaven-navigation-guard", guard, forget);
    g_signal_connect(view, "decide-policy", G_CALLBACK(decidePolicy), guard);
}

}  // namespace markhaven::shell::gtk
