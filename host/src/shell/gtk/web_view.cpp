#include "shell/gtk/web_view.hpp"

#include "shell/gtk/navigation_guard.hpp"

namespace markhaven::shell::gtk {

WebKitWebView* makeWebView(WebKitWebContext* context, Automation automation) {
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
        nullptr);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "settings", settings, "is-controlled-by-automation",
                                              automation == Automation::Allowed, nullptr));
    g_object_unref(settings);
    guardNavigation(view);
    return view;
}

}  // namespace markhaven::shell::gtk
