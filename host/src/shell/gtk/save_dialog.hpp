#pragma once

#include <gtk/gtk.h>

#include "services/save_dialog.hpp"

namespace markhaven::shell::gtk {

// The system's save dialog, modal to one window. It is shown without a nested
// loop, so the window's event loop and other requests go on while it is open;
// where a desktop portal runs, the portal's dialog is used.
class NativeSaveDialog final : public services::SaveDialog {
  public:
    explicit NativeSaveDialog(GtkWindow* parent) : parent_(parent) {}

    void show(const services::SaveDialogOptions& options, Closed closed) override;

  private:
    GtkWindow* parent_;
};

}  // namespace markhaven::shell::gtk
