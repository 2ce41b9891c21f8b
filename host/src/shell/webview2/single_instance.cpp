#include "shell/webview2/single_instance.hpp"

#include "shell/webview2/app_window.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

// A window busy for longer than this is taken as hung.
constexpr UINT kAnswerMilliseconds = 3000;

// The first window may not be made yet; it is looked for a little while.
HWND findFirstWindow() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (const HWND window = FindWindowW(kWindowClass, nullptr)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& bundleIdentifier) {
    // "Local\": one per signed-in session, as the profile folder is per user.
    const std::wstring name = L"Local\\" + services::wideFromUtf8(bundleIdentifier);
    mutex_ = CreateMutexW(nullptr, TRUE, name.c_str());
    if (mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        shownElsewhere_ = true;
        const HWND first = findFirstWindow();
        DWORD_PTR ignored = 0;
        notAnswering_ = first == nullptr ||
                        SendMessageTimeoutW(first, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                                            kAnswerMilliseconds, &ignored) == 0;
        if (!notAnswering_) {
            if (IsIconic(first)) {
                ShowWindow(first, SW_RESTORE);
            }
            SetForegroundWindow(first);
        }
    }
}

SingleInstance::~SingleInstance() {
    if (mutex_ != nullptr) {
        if (!shownElsewhere_) {
            ReleaseMutex(mutex_);
        }
        CloseHandle(mutex_);
    }
}

}  // namespace markhaven::shell::webview2
