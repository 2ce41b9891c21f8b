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
    // The pages' console goes to standard error, where the driving tests read
    // it; WebDriver itself offers no way to.
    webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view),
                                                                TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(startSession), view);
}

}  // namespace markhaven::shell::gtk
