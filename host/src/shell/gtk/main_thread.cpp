#include "shell/gtk/main_thread.hpp"

#include <glib.h>

#include <utility>

namespace markhaven::shell::gtk {

void runOnMainThread(protocol::Background::Task task) {
    using Task = protocol::Background::Task;
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<Task*>(data))();
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(task)), [](gpointer data) { delete static_cast<Task*>(data); });
}

}  // namespace markhaven::shell::gtk
