/*
 * Puts the question in a task dialog with three buttons and turns the pressed button into a
 * CloseAnswer. Only the export and close buttons lead to their own answers; every other outcome, a
 * dialog that fails to open included, comes out as GoBack.
 */
#include "shell/webview2/close_question.hpp"

#include <commctrl.h>

#include <array>

namespace markhaven::shell::webview2 {
namespace {

// The texts of the question asked on Linux, word for word.
constexpr const wchar_t* kQuestion = L"还有成绩没有导出";
constexpr const wchar_t* kExplanation =
    L"关闭前要先导出吗？未导出的成绩仍保存在草稿中，下次打开登分页时可以恢复。";

constexpr int kExport = 1001;
constexpr int kCloseAnyway = 1002;
// A task dialog reports Escape and its close button as IDCANCEL, so sharing that id makes them the
// same as this button.
constexpr int kGoBack = IDCANCEL;

}  // namespace

CloseAnswer askBeforeClosing(HWND window) {
    const std::array<TASKDIALOG_BUTTON, 3> buttons{{
        {kExport, L"导出…"},
        {kCloseAnyway, L"直接关闭"},
        {kGoBack, L"返回"},
    }};
    wchar_t title[256] = {};
    GetWindowTextW(window, title, static_cast<int>(std::size(title)));

    TASKDIALOGCONFIG question{};
    question.cbSize = sizeof question;
    question.hwndParent = window;
    question.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    question.pszWindowTitle = title;
    question.pszMainIcon = TD_WARNING_ICON;
    question.pszMainInstruction = kQuestion;
    question.pszContent = kExplanation;
    question.cButtons = static_cast<UINT>(buttons.size());
    question.pButtons = buttons.data();
    question.nDefaultButton = kGoBack;

    int pressed = kGoBack;
    // When the dialog cannot be shown nobody has answered, and that must not count as consent to
    // close.
    if (FAILED(TaskDialogIndirect(&question, &pressed, nullptr, nullptr))) {
        return CloseAnswer::GoBack;
    }
    switch (pressed) {
        case kExport:
            return CloseAnswer::Export;
        case kCloseAnyway:
            return CloseAnswer::CloseAnyway;
        default:
            return CloseAnswer::GoBack;
    }
}

}  // namespace markhaven::shell::webview2
