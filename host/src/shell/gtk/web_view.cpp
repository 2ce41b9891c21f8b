#include "shell/gtk/web_view.hpp"

#include "shell/gtk/navigation_guard.hpp"

namespace markhaven::shell::gtk {

WebKitWebView* makeWebView(WebKitWebContext* context, Automation automation) {
    // The pages need no accelerated compositing. Without it the web process
    // sets up no GL context of its own, which with software GL takes about
    // 70 MB and 100 ms before the first page can load.
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
        "hardware-acceleration-policy", WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "settings", settings, "is-controlled-by-automation",
                                              automation == Automation::Allowed, nullptr));
    g_object_unref(settings);
    guardNavigation(view);
    return view;
}

}  // namespace markhaven::shell::gtk
