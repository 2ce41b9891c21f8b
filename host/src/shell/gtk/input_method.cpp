#include "shell/gtk/input_method.hpp"

#include <gtk/gtk.h>

#include <string_view>

namespace markhaven::shell::gtk {

namespace {

constexpr std::string_view kXimContext = "xim";
constexpr const char* kSimpleContext = "gtk-im-context-simple";

std::string_view variable(const char* name) {
    const char* value = g_getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// XMODIFIERS names the XIM server as "@im=<name>"; "none" names none.
bool ximServerNamed() {
    const std::string_view modifiers = variable("XMODIFIERS");
    const std::string_view::size_type at = modifiers.find("@im=");
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view server = modifiers.substr(at + 4, modifiers.find('@', at + 4) - at - 4);
    return !server.empty() && server != "none";
}

// Asks GTK which context it would use: its choice weighs the desktop's
// settings, the modules installed and the locale.
bool gtkWouldChooseXim() {
    GtkIMContext* probe = gtk_im_multicontext_new();
    // The multicontext settles on a context when first asked to do something.
    gtk_im_context_reset(probe);
    const char* chosen = gtk_im_multicontext_get_context_id(GTK_IM_MULTICONTEXT(probe));
    const bool xim = chosen != nullptr && chosen == kXimContext;
    g_object_unref(probe);
    return xim;
}

}  // namespace

void forgetServerlessXim() {
    // Still single-threaded, so the environment may change safely.
    if (variable("GTK_IM_MODULE") == kXimContext && !ximServerNamed()) {
        g_unsetenv("GTK_IM_MODULE");
    }
}

void avoidServerlessXim() {
    if (!variable("GTK_IM_MODULE").empty() || ximServerNamed() || !gtkWouldChooseXim()) {
        return;
    }
    // The setting outranks the locale's choice, and GTK chooses again once a
    // window takes an input context.
    g_object_set(gtk_settings_get_default(), "gtk-im-module", kSimpleContext, nullptr);
}

}  // namespace markhaven::shell::gtk
