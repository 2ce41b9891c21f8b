#include "shell/webview2/print_dialog.hpp"

#include <commdlg.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "shell/print_file_name.hpp"
#include "shell/webview2/app_window.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

using PrintCompleted =
    Callback<ICoreWebView2PrintCompletedHandler, &IID_ICoreWebView2PrintCompletedHandler, HRESULT,
             COREWEBVIEW2_PRINT_STATUS>;
using ScriptRan = Callback<ICoreWebView2ExecuteScriptCompletedHandler,
                           &IID_ICoreWebView2ExecuteScriptCompletedHandler, HRESULT, LPCWSTR>;

// A4, 210 × 297 mm, in inches.
constexpr double kA4Width = 8.27;
// Millimetres divided by 25.4: 297 gives 11.69, and 210 gives the width of 8.27.
constexpr double kA4Height = 11.69;

using Choice = NativePrintDialog::Choice;

// What the dialog gave: a choice, a cancel, or why it could not be shown.
struct Chosen {
    std::optional<Choice> choice;
    std::optional<std::string> failure;
};

// The dialog, modal to the window; nothing when the user cancelled. Called in
// a COM apartment, which PrintDlgEx needs.
Chosen choosePrinter(HWND owner) {
    PRINTPAGERANGE range{};
    PRINTDLGEXW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags =
        PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nStartPage = START_PAGE_GENERAL;
    dialog.nMaxPageRanges = 1;
    dialog.lpPageRanges = &range;
    const HRESULT shown = PrintDlgExW(&dialog);
    if (FAILED(shown)) {
        return {.choice = std::nullopt,
                .failure = "the print dialog could not be shown: " +
                           storage::windowsSystemText(static_cast<std::uint32_t>(shown))};
    }
    if (dialog.dwResultAction != PD_RESULT_PRINT) {
        if (dialog.hDevNames != nullptr) {
            GlobalFree(dialog.hDevNames);
        }
        if (dialog.hDevMode != nullptr) {
            GlobalFree(dialog.hDevMode);
        }
        return {};
    }
    Choice choice;
    if (dialog.hDevNames != nullptr) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
        choice.printer = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
        GlobalUnlock(dialog.hDevNames);
        GlobalFree(dialog.hDevNames);
    }
    if (dialog.hDevMode != nullptr) {
        const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(dialog.hDevMode));
        if (mode != nullptr) {
            choice.copies = mode->dmCopies > 0 ? mode->dmCopies : 1;
            choice.landscape = mode->dmOrientation == DMORIENT_LANDSCAPE;
            GlobalUnlock(dialog.hDevMode);
        }
        GlobalFree(dialog.hDevMode);
    }
    return {.choice = std::move(choice), .failure = std::nullopt};
}

// Each print setting in turn; the first that fails is the answer.
HRESULT describe(ICoreWebView2PrintSettings* settings, const Choice& choice) {
    for (const HRESULT step :
         {settings->put_PageWidth(kA4Width), settings->put_PageHeight(kA4Height),
          settings->put_Orientation(choice.landscape ? COREWEBVIEW2_PRINT_ORIENTATION_LANDSCAPE
                                                     : COREWEBVIEW2_PRINT_ORIENTATION_PORTRAIT)}) {
        if (FAILED(step)) {
            return step;
        }
    }
    ComPtr<ICoreWebView2PrintSettings2> named;
    if (FAILED(settings->QueryInterface(IID_ICoreWebView2PrintSettings2,
                                        reinterpret_cast<void**>(named.put())))) {
        return S_OK;  // runtimes before 1.0.1661 print to the default printer
    }
    const HRESULT printer = named->put_PrinterName(choice.printer.c_str());
    return FAILED(printer) ? printer : named->put_Copies(choice.copies);
}

std::string failureText(std::string_view what, HRESULT result) {
    return std::string(what) + ": " +
           storage::windowsSystemText(static_cast<std::uint32_t>(result));
}

using Closed = services::PrintDialog::Closed;

void send(ICoreWebView2_16* view, ICoreWebView2PrintSettings* settings, const Closed& closed) {
    const HRESULT started = view->Print(
        settings, PrintCompleted::make([closed](HRESULT error, COREWEBVIEW2_PRINT_STATUS status) {
                      closed({true, printFailure(error, status)});
                      return S_OK;
                  }).get());
    if (FAILED(started)) {
        closed({false, failureText("the web view could not print", started)});
    }
}

}  // namespace

NativePrintDialog::~NativePrintDialog() {
    if (shown_.joinable()) {
        shown_.join();
    }
}

void NativePrintDialog::show(Closed closed) {
    if (shown_.joinable()) {
        shown_.join();
    }
    shown_ = std::thread([this, closed = std::move(closed)]() mutable {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        Chosen chosen = SUCCEEDED(com) ? choosePrinter(owner_)
                                       : Chosen{.choice = std::nullopt,
                                                .failure = failureText("no COM apartment", com)};
        if (SUCCEEDED(com)) {
            CoUninitialize();
        }
        postToWindow(owner_, [this, chosen = std::move(chosen), closed = std::move(closed)] {
            returnFocus(owner_);
            if (!chosen.choice) {
                closed({false, chosen.failure});
                return;
            }
            print(*chosen.choice, closed);
        });
    });
}

void NativePrintDialog::print(const Choice& choice, const Closed& closed) {
    ComPtr<ICoreWebView2Environment6> environment;
    ComPtr<ICoreWebView2_16> view;
    ComPtr<ICoreWebView2PrintSettings> settings;
    if (!environment_ || !view_ ||
        FAILED(environment_->QueryInterface(IID_ICoreWebView2Environment6,
                                            reinterpret_cast<void**>(environment.put()))) ||
        FAILED(view_->QueryInterface(IID_ICoreWebView2_16, reinterpret_cast<void**>(view.put()))) ||
        FAILED(environment->CreatePrintSettings(settings.put()))) {
        closed({false, "the installed WebView2 runtime cannot print; update it"});
        return;
    }
    if (const HRESULT described = describe(settings.get(), choice); FAILED(described)) {
        closed({false, failureText("the print settings were refused", described)});
        return;
    }
    // The print waits for the document's new name, which names its job.
    const std::optional<std::wstring> naming = printNameScript(std::exchange(title_, {}));
    if (!naming) {
        send(view.get(), settings.get(), closed);
        return;
    }
    const HRESULT asked = view_->ExecuteScript(
        naming->c_str(), ScriptRan::make([view, settings, closed](HRESULT ran, LPCWSTR) {
                             if (FAILED(ran)) {
                                 std::cerr << "markhaven: the print is not named: "
                                           << failureText("the script failed", ran) << std::endl;
                             }
                             send(view.get(), settings.get(), closed);
                             return S_OK;
                         }).get());
    if (FAILED(asked)) {
        send(view.get(), settings.get(), closed);
    }
}

std::optional<std::wstring> printNameScript(std::string_view title) {
    const std::string name = printFileName(title);
    if (name.empty()) {
        return std::nullopt;
    }
    return storage::wideFromUtf8(
        "document.title = " +
        nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<std::string> printFailure(HRESULT error, COREWEBVIEW2_PRINT_STATUS status) {
    if (FAILED(error)) {
        return storage::windowsSystemText(static_cast<std::uint32_t>(error));
    }
    switch (status) {
        case COREWEBVIEW2_PRINT_STATUS_SUCCEEDED:
            return std::nullopt;
        case COREWEBVIEW2_PRINT_STATUS_PRINTER_UNAVAILABLE:
            return "the printer is not available";
        default:
            return "the web view could not print the page";
    }
}

}  // namespace markhaven::shell::webview2
