#include "shell/gtk/navigation_guard.hpp"

#include <gtk/gtk.h>

#include <iostream>
#include <string>

#include "shell/navigation_policy.hpp"

namespace markhaven::shell::gtk {

namespace {

void openExternally(WebKitWebView* view, const char* address) {
    GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
    GError* error = nullptr;
    if (!gtk_show_uri_on_window(GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr, address,
                                GDK_CURRENT_TIME, &error)) {
        std::cerr << "could not open " << address << ": " << error->message << std::endl;
        g_error_free(error);
    }
}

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

gboolean decide(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));

    switch (judgeNavigation(address, causeOf(action))) {
        case NavigationVerdict::Allow:
            // The program has one window, so a page meant for a new one opens here.
            if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
                webkit_policy_decision_ignore(decision);
                webkit_web_view_load_uri(view, address.c_str());
                return TRUE;
            }
            webkit_policy_decision_use(decision);
            return TRUE;
        case NavigationVerdict::OpenExternally:
            webkit_policy_decision_ignore(decision);
            openExternally(view, address.c_str());
            return TRUE;
        case NavigationVerdict::Refuse:
            webkit_policy_decision_ignore(decision);
            return TRUE;
    }
    return FALSE;
}

}  // namespace

void guardNavigation(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide), nullptr);
}

}  // namespace markhaven::shell::gtk
