#include "shell/gtk/input_method.hpp"

#include <gtk/gtk.h>

#include <string_view>

namespace markhaven::shell::gtk {

namespace {

constexpr std::string_view kXimContext = "xim";
constexpr const char* kSimpleContext = "gtk-im-context-simple";

bool isSet(const char* name) {
    const char* value = g_getenv(name);
    return value != nullptr && *value != '\0';
}

// Asks GTK which context it would use: its own choice weighs the desktop's
// settings, the modules installed and the locale.
bool gtkWouldChooseXim() {
    GtkIMContext* probe = gtk_im_multicontext_new();
    const char* chosen = gtk_im_multicontext_get_context_id(GTK_IM_MULTICONTEXT(probe));
    const bool xim = chosen != nullptr && chosen == kXimContext;
    g_object_unref(probe);
    return xim;
}

}  // namespace

// With no input method named, GTK takes its XIM context for Chinese, Japanese,
// Korean and Thai locales. Without an XIM server (XMODIFIERS names one) the
// window then stops repainting once a text field has the focus. An input
// method the user named (GTK_IM_MODULE) or an XIM server is used as it is.
void avoidServerlessXim() {
    if (isSet("GTK_IM_MODULE") || isSet("XMODIFIERS") || !gtkWouldChooseXim()) {
        return;
    }
    // The setting outranks the locale's choice, and GTK looks again once a
    // window takes an input context.
    g_object_set(gtk_settings_get_default(), "gtk-im-module", kSimpleContext, nullptr);
}

}  // namespace markhaven::shell::gtk
