#include "shell/gtk/drawing_without_gl.hpp"

#include <array>
#include <bitset>

namespace markhaven::shell::gtk {

namespace {

struct Setting {
    const char* variable;
    const char* value;
};

constexpr std::array<Setting, 2> kDrawingSettings{{
    {.variable = "GDK_GL", .value = "disable"},
    {.variable = "WEBKIT_DISABLE_DMABUF_RENDERER", .value = "1"},
}};

// Which of the settings this program made, rather than found.
std::bitset<kDrawingSettings.size()> madeHere;

}  // namespace

void drawWithoutGl() {
    for (std::size_t index = 0; index < kDrawingSettings.size(); ++index) {
        const Setting& setting = kDrawingSettings[index];
        if (g_getenv(setting.variable) == nullptr) {
            g_setenv(setting.variable, setting.value, FALSE);
            madeHere.set(index);
        }
    }
}

void leaveOutDrawingSettings(GAppLaunchContext* context) {
    for (std::size_t index = 0; index < kDrawingSettings.size(); ++index) {
        if (madeHere.test(index)) {
            g_app_launch_context_unsetenv(context, kDrawingSettings[index].variable);
        }
    }
}

}  // namespace markhaven::shell::gtk
