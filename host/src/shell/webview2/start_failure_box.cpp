/*
 * Picks a Chinese message for a failed start and shows it, with the technical detail, in a modal
 * error box.
 */
#include "shell/webview2/start_failure_box.hpp"

#include <windows.h>

#include <string>

#include "services/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

constexpr const wchar_t* kRuntimeMissing =
    L"Markhaven 需要 Microsoft Edge WebView2 运行时才能显示页面，但这台电脑上没有找到它。\n\n"
    L"获取方法：重新运行 Markhaven 安装程序（它会检查并说明如何安装），或在微软网站搜索"
    L"“WebView2 运行时”，下载“常青版引导程序”（Evergreen Bootstrapper）并安装。"
    L"Windows 11 和已更新的 Windows 10 通常已经自带。安装后再打开 Markhaven。";

constexpr const wchar_t* kOtherFailure = L"Markhaven 无法启动。\n\n详细信息：";

}  // namespace

void showStartFailure(const app::StartFailure& failure) {
    // Both web view errors get the advice on installing the runtime, with the detail in
    // parentheses. Other errors, ProfileInUse for example, get the general text with the detail at
    // its end.
    const std::wstring text =
        failure.error == "WebView2RuntimeMissing" || failure.error == "WebViewUnavailable"
            ? std::wstring(kRuntimeMissing) + L"\n\n(" + services::wideFromUtf8(failure.detail) +
                  L")"
            : std::wstring(kOtherFailure) + services::wideFromUtf8(failure.detail);
    // There is no owner window, so the box asks for the foreground itself.
    MessageBoxW(nullptr, text.c_str(), L"Markhaven", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace markhaven::shell::webview2
