/*
 * Builds a modal error message without a parent and blocks in a nested main loop until it is
 * answered, so GTK must be initialised before the call.
 */
#include "shell/gtk/not_answering_dialog.hpp"

#include <gtk/gtk.h>

namespace markhaven::shell::gtk {

void showNotAnsweringDialog() {
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "Markhaven 已在运行，但没有响应");
    gtk_message_dialog_format_secondary_text(
        GTK_MESSAGE_DIALOG(dialog),
        "无法再打开一个窗口。请关闭没有响应的 "
        "Markhaven（必要时在任务管理器中结束它），然后重新启动。");
    gtk_window_set_title(GTK_WINDOW(dialog), "Markhaven");
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_run(GTK_DIALOG(dialog));
    // Running a dialog does not destroy it, whichever way it was closed.
    gtk_widget_destroy(dialog);
}

}  // namespace markhaven::shell::gtk
