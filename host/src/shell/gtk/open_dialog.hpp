#pragma once

#include <gtk/gtk.h>

#include "services/open_dialog.hpp"

namespace markhaven::shell::gtk {

// The system's dialog for opening a file, modal to one window. Like the save
// dialog it is shown without a nested loop, and through the desktop portal
// where one runs.
class NativeOpenDialog final : public services::OpenDialog {
  public:
    explicit NativeOpenDialog(GtkWindow* parent) : parent_(parent) {}

    void show(const services::OpenDialogOptions& options, Closed closed) override;

  private:
    GtkWindow* parent_;
};

}  // namespace markhaven::shell::gtk
