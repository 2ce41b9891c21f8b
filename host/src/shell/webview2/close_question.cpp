#include "shell/webview2/close_question.hpp"

#include <commctrl.h>

#include <string>
#include <vector>

#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

constexpr int kFirstButton = 1001;

// Going back answers as Escape and the dialog's close button do.
int buttonId(std::size_t button) {
    return kCloseAnswerButtons[button].answer == CloseAnswer::GoBack
               ? IDCANCEL
               : kFirstButton + static_cast<int>(button);
}

}  // namespace

CloseAnswer askBeforeClosing(HWND window) {
    std::vector<std::wstring> labels;
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (std::size_t button = 0; button < std::size(kCloseAnswerButtons); ++button) {
        labels.push_back(services::wideFromUtf8(kCloseAnswerButtons[button].label));
    }
    for (std::size_t button = 0; button < labels.size(); ++button) {
        buttons.push_back({buttonId(button), labels[button].c_str()});
    }
    const std::wstring question = services::wideFromUtf8(kCloseQuestion);
    const std::wstring explanation = services::wideFromUtf8(kCloseExplanation);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, static_cast<int>(std::size(title)));

    TASKDIALOGCONFIG dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.hwndParent = window;
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    dialog.pszWindowTitle = title;
    dialog.pszMainIcon = TD_WARNING_ICON;
    dialog.pszMainInstruction = question.c_str();
    dialog.pszContent = explanation.c_str();
    dialog.cButtons = static_cast<UINT>(buttons.size());
    dialog.pButtons = buttons.data();
    dialog.nDefaultButton = IDCANCEL;

    int pressed = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&dialog, &pressed, nullptr, nullptr))) {
        return CloseAnswer::GoBack;
    }
    for (std::size_t button = 0; button < std::size(kCloseAnswerButtons); ++button) {
        if (buttonId(button) == pressed) {
            return kCloseAnswerButtons[button].answer;
        }
    }
    return CloseAnswer::GoBack;
}

}  // namespace markhaven::shell::webview2
