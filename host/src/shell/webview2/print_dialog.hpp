#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <thread>

#include "WebView2.h"
#include "services/print_dialog.hpp"
#include "shell/webview2/com_callback.hpp"

namespace markhaven::shell::webview2 {

// The system's print dialog (PrintDlgEx) on a thread of its own, then the web
// view prints the page to the printer chosen there, on A4 paper, and tells
// whether it went (ICoreWebView2_16::Print; WebView2 runtime 1.0.1518 or later).
// The page's title for the print names the print job, and with it the file
// a printer such as Microsoft Print to PDF suggests: WebView2 takes the job's
// name from the document's title, which is that name while it prints.
class NativePrintDialog final : public services::PrintDialog {
  public:
    NativePrintDialog(HWND owner, const ComPtr<ICoreWebView2Environment>& environment,
                      const ComPtr<ICoreWebView2>& view)
        : owner_(owner), environment_(environment), view_(view) {}
    ~NativePrintDialog() override;
    void show(Closed closed) override;
    void nameNext(const std::string& title) override { title_ = title; }

    // What the user chose in the dialog.
    struct Choice {
        std::wstring printer;
        int copies = 1;
        bool landscape = false;
    };

  private:
    void print(const Choice& choice, const Closed& closed);

    HWND owner_;
    const ComPtr<ICoreWebView2Environment>& environment_;
    const ComPtr<ICoreWebView2>& view_;
    std::thread shown_;
    std::string title_;
};

// The script that names the document for a print titled `title` (the name
// a file printed to takes), or nothing when the title leaves no name.
std::optional<std::wstring> printNameScript(std::string_view title);

// The failure text of a finished print, or nothing when it went.
std::optional<std::string> printFailure(HRESULT error, COREWEBVIEW2_PRINT_STATUS status);

}  // namespace markhaven::shell::webview2
