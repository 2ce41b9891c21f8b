#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "services/print_dialog.hpp"

namespace markhaven::shell::gtk {

// The web view's own print operation: GTK's print dialog, modal to the
// window, starting on A4 portrait. It is run once the request's handler has
// returned, so no request waits inside another.
class NativePrintDialog final : public services::PrintDialog {
  public:
    NativePrintDialog(GtkWindow* parent, WebKitWebView* view) : parent_(parent), view_(view) {}

    void show(Closed closed) override;
    void nameNext(const std::string& title) override { title_ = title; }

  private:
    GtkWindow* parent_;
    WebKitWebView* view_;
    std::string title_;
};

}  // namespace markhaven::shell::gtk
