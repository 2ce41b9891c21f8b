#pragma once

#include <windows.h>

#include <thread>

#include "WebView2.h"
#include "services/print_dialog.hpp"
#include "shell/webview2/com_callback.hpp"

namespace markhaven::shell::webview2 {

// The system's print dialog (PrintDlgEx) on a thread of its own, then the web
// view prints the page to the printer chosen there, on A4 paper, and tells
// whether it went (ICoreWebView2_16::Print; WebView2 runtime 1.0.1518 or later).
class NativePrintDialog final : public services::PrintDialog {
  public:
    NativePrintDialog(HWND owner, const ComPtr<ICoreWebView2Environment>& environment,
                      const ComPtr<ICoreWebView2>& view)
        : owner_(owner), environment_(environment), view_(view) {}
    ~NativePrintDialog() override;
    void show(Closed closed) override;

  private:
    HWND owner_;
    const ComPtr<ICoreWebView2Environment>& environment_;
    const ComPtr<ICoreWebView2>& view_;
    std::thread shown_;
};

}  // namespace markhaven::shell::webview2
