#include "shell/gtk/automation.hpp"

namespace markhaven::shell::gtk {

namespace {

WebKitWebView* ourView(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void startSession(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, g_get_application_name());
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(ourView), view);
}

}  // namespace

void handOverToAutomation(WebKitWebContext* context, WebKitWebView* view) {
    g_signal_connect(context, "automation-started", G_CALLBACK(startSession), view);
}

}  // namespace markhaven::shell::gtk
