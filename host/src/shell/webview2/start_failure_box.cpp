#include "shell/webview2/start_failure_box.hpp"

#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

constexpr const wchar_t* kRuntimeMissing =
    L"Markhaven 需要 Microsoft Edge WebView2 运行时才能显示页面，但这台电脑上没有找到它。\n\n"
    L"获取方法：重新运行 Markhaven 安装程序（它会检查并说明如何安装），或在微软网站搜索"
    L"“WebView2 运行时”，下载“常青版引导程序”（Evergreen Bootstrapper）并安装。"
    L"Windows 11 和已更新的 Windows 10 通常已经自带。安装后再打开 Markhaven。";

constexpr const wchar_t* kWebViewFailed =
    L"Markhaven 无法启动：WebView2 运行时出错。\n\n"
    L"可以这样做：等几分钟再打开 Markhaven（WebView2 运行时可能正在安装或更新）；"
    L"仍然不行时，重新启动电脑，或重新运行 Markhaven 安装程序。"
    L"向别人求助时，请告诉对方下面的错误代码。";

// The Linux message, word for word.
constexpr const wchar_t* kNotAnswering =
    L"Markhaven 已在运行，但没有响应\n\n"
    L"无法再打开一个窗口。请关闭没有响应的 Markhaven（必要时在任务管理器中结束它），然后重新启动。";

constexpr const wchar_t* kOtherFailure = L"Markhaven 无法启动。";

constexpr std::array kTexts{
    std::pair<std::string_view, const wchar_t*>{"WebView2RuntimeMissing", kRuntimeMissing},
    std::pair<std::string_view, const wchar_t*>{"WebViewUnavailable", kWebViewFailed},
    std::pair<std::string_view, const wchar_t*>{"NotAnswering", kNotAnswering},
};

}  // namespace

void showStartFailure(const app::StartFailure& failure) {
    const wchar_t* text = kOtherFailure;
    for (const auto& [error, explained] : kTexts) {
        if (failure.error == error) {
            text = explained;
        }
    }
    const std::wstring shown =
        std::wstring(text) + L"\n\n详细信息：" + services::wideFromUtf8(failure.detail);
    MessageBoxW(nullptr, shown.c_str(), L"Markhaven", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace markhaven::shell::webview2
