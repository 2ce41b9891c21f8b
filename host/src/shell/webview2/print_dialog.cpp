/*
 * Lets the user choose a printer, then has the web view print its page there. show starts a worker
 * thread that blocks in the dialog; the choice is then posted to the window's thread, where the
 * WebView2 objects are used, and the print result comes back through a completion handler. The
 * first value given to `closed` is false on the paths that end before Print is called and true in
 * the handler; the second carries the problem, if there is one.
 */
#include "shell/webview2/print_dialog.hpp"

#include <commdlg.h>

#include <optional>
#include <string>

#include "services/system_text_windows.hpp"
#include "shell/webview2/app_window.hpp"

namespace markhaven::shell::webview2 {
namespace {

using PrintCompleted =
    Callback<ICoreWebView2PrintCompletedHandler, &IID_ICoreWebView2PrintCompletedHandler, HRESULT,
             COREWEBVIEW2_PRINT_STATUS>;

// What the user chose in the dialog.
struct Choice {
    std::wstring printer;
    int copies = 1;
    bool landscape = false;
};

// The dialog, modal to the window; nothing when the user cancelled.
std::optional<Choice> choosePrinter(HWND owner) {
    PRINTPAGERANGE range{};
    PRINTDLGEXW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Page ranges, selection and current page are switched off, leaving the whole page to print.
    // The last flag has the dialog report the copies in the DEVMODE, where they are read below.
    dialog.Flags =
        PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nStartPage = START_PAGE_GENERAL;
    dialog.nMaxPageRanges = 1;
    dialog.lpPageRanges = &range;
    // The call also succeeds when the user cancels, or closes the dialog after Apply, so the
    // result action must be checked too.
    if (FAILED(PrintDlgExW(&dialog)) || dialog.dwResultAction != PD_RESULT_PRINT) {
        return std::nullopt;
    }
    Choice choice;
    if (dialog.hDevNames != nullptr) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
        // The offset counts characters from the start of the structure, not bytes, hence the cast
        // before the addition. The name is copied into the choice before the memory is freed.
        choice.printer = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
        GlobalUnlock(dialog.hDevNames);
        GlobalFree(dialog.hDevNames);
    }
    if (dialog.hDevMode != nullptr) {
        const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(dialog.hDevMode));
        // A count of zero or less becomes one copy.
        choice.copies = mode->dmCopies > 0 ? mode->dmCopies : 1;
        choice.landscape = mode->dmOrientation == DMORIENT_LANDSCAPE;
        GlobalUnlock(dialog.hDevMode);
        GlobalFree(dialog.hDevMode);
    }
    return choice;
}

// A4, 210 × 297 mm, in inches.
constexpr double kA4Width = 8.27;
// Millimetres divided by 25.4: 297 gives 11.69, and 210 gives the width of 8.27.
constexpr double kA4Height = 11.69;

}  // namespace

NativePrintDialog::~NativePrintDialog() {
    if (shown_.joinable()) {
        shown_.join();
    }
}

void NativePrintDialog::show(Closed closed) {
    // Joins the thread of an earlier request, since assigning over a joinable std::thread ends the
    // program.
    if (shown_.joinable()) {
        shown_.join();
    }
    shown_ = std::thread([this, closed = std::move(closed)]() mutable {
        const std::optional<Choice> choice = choosePrinter(owner_);
        postToWindow(owner_, [this, choice, closed = std::move(closed)] {
            if (!choice) {
                closed({false, std::nullopt});
                return;
            }
            ComPtr<ICoreWebView2Environment6> environment;
            ComPtr<ICoreWebView2_16> view;
            ComPtr<ICoreWebView2PrintSettings> settings;
            ComPtr<ICoreWebView2PrintSettings2> named;
            // Both members are references to pointers held elsewhere, so they are read here, when
            // the task runs, and may still have been empty when this object was made. The newer
            // interfaces are asked for at run time because an older runtime lacks them.
            if (!environment_ || !view_ ||
                FAILED(environment_->QueryInterface(IID_ICoreWebView2Environment6,
                                                    reinterpret_cast<void**>(environment.put()))) ||
                FAILED(view_->QueryInterface(IID_ICoreWebView2_16,
                                             reinterpret_cast<void**>(view.put()))) ||
                FAILED(environment->CreatePrintSettings(settings.put()))) {
                closed({false, "the installed WebView2 runtime cannot print; update it"});
                return;
            }
            // The size is given upright for both orientations; landscape is set separately.
            settings->put_PageWidth(kA4Width);
            settings->put_PageHeight(kA4Height);
            settings->put_Orientation(choice->landscape ? COREWEBVIEW2_PRINT_ORIENTATION_LANDSCAPE
                                                        : COREWEBVIEW2_PRINT_ORIENTATION_PORTRAIT);
            if (SUCCEEDED(settings->QueryInterface(IID_ICoreWebView2PrintSettings2,
                                                   reinterpret_cast<void**>(named.put())))) {
                named->put_PrinterName(choice->printer.c_str());
                named->put_Copies(choice->copies);
            }
            // Print only starts the job. `closed` is copied into the handler because the outcome
            // arrives after this task has returned.
            view->Print(
                settings.get(),
                PrintCompleted::make([closed](HRESULT error, COREWEBVIEW2_PRINT_STATUS status) {
                    // A failed call is told apart from a job that ran but did not succeed: the
                    // first has a system error text, the second only a status.
                    if (FAILED(error)) {
                        closed(
                            {true, services::windowsSystemText(static_cast<std::uint32_t>(error))});
                    } else if (status == COREWEBVIEW2_PRINT_STATUS_PRINTER_UNAVAILABLE) {
                        closed({true, "the printer is not available"});
                    } else if (status != COREWEBVIEW2_PRINT_STATUS_SUCCEEDED) {
                        closed({true, "the web view could not print the page"});
                    } else {
                        closed({true, std::nullopt});
                    }
                    return S_OK;
                }));
        });
    });
}

}  // namespace markhaven::shell::webview2
