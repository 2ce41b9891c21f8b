#include "shell/webview2/app_window.hpp"

#include <dwmapi.h>

#include <string_view>

#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

constexpr UINT kRunTask = WM_APP + 1;
constexpr UINT kReturnFocus = WM_APP + 2;
// DWMWA_USE_IMMERSIVE_DARK_MODE, which mingw-w64's dwmapi.h may lack; 20 from
// Windows 10 20H1 on (older builds ignore it and keep the light title bar).
constexpr DWORD kImmersiveDarkMode = 20;

void tellFocused(const WindowEvents* events) {
    if (events != nullptr && events->focused) {
        events->focused();
    }
}
// The executable's icon resource (resources.rc).
constexpr int kIconResource = 1;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* events = reinterpret_cast<WindowEvents*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            break;
        }
        case WM_SIZE:
            if (events != nullptr && events->resized) {
                RECT client{};
                GetClientRect(window, &client);
                events->resized(client);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                tellFocused(events);
            }
            return 0;
        case WM_SETFOCUS:
        case kReturnFocus:
            tellFocused(events);
            return 0;
        // Moved to a monitor of another scale: the size the system suggests
        // keeps the window's logical size; the web view follows in WM_SIZE.
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SETTINGCHANGE:
            if (lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) ==
                                   L"ImmersiveColorSet") {
                if (events != nullptr && events->appearanceChanged) {
                    events->appearanceChanged(systemAppearanceIsDark());
                }
            }
            break;
        // Nothing stops the session from ending; it ends once the answer to
        // WM_ENDSESSION is given, so the flush happens there.
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam != FALSE && events != nullptr && events->sessionEnding) {
                events->sessionEnding();
            }
            return 0;
        case WM_CLOSE:
            if (events != nullptr && events->closeRequested) {
                events->closeRequested();
                return 0;
            }
            break;
        case WM_DESTROY:
            if (events != nullptr && events->destroyed) {
                events->destroyed();
            }
            PostQuitMessage(0);
            return 0;
        case kRunTask: {
            auto* task = reinterpret_cast<std::function<void()>*>(lParam);
            (*task)();
            delete task;
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window's outer size for an inner size in logical pixels, at the system's scale.
SIZE outerSize(int width, int height, DWORD style) {
    const UINT dpi = GetDpiForSystem();
    RECT frame{0, 0, MulDiv(width, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
               MulDiv(height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

HWND makeAppWindow(const app::WindowDescription& description, WindowEvents& events) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground =
        CreateSolidBrush(systemAppearanceIsDark() ? kDarkPageBackground : kLightPageBackground);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    DWORD style = description.decorated ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    if (!description.resizable) {
        style &= ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
    }
    const SIZE size = outerSize(description.width, description.height, style);
    // No position given: the system places the window.
    const HWND window = CreateWindowExW(
        0, kWindowClass, services::wideFromUtf8(description.title).c_str(), style, CW_USEDEFAULT,
        CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, &events);
    if (window != nullptr) {
        paintTitleBar(window, systemAppearanceIsDark());
    }
    return window;
}

void paintTitleBar(HWND window, bool dark) {
    const BOOL value = dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkMode, &value, sizeof value);
}

void returnFocus(HWND window) {
    PostMessageW(window, kReturnFocus, 0, 0);
}

bool systemAppearanceIsDark() {
    DWORD light = 1;
    DWORD size = sizeof light;
    const LSTATUS read = RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    return read == ERROR_SUCCESS && light == 0;
}

bool postToWindow(HWND window, std::function<void()> task) {
    auto* posted = new std::function<void()>(std::move(task));
    if (!PostMessageW(window, kRunTask, 0, reinterpret_cast<LPARAM>(posted))) {
        delete posted;
        return false;
    }
    return true;
}

}  // namespace markhaven::shell::webview2
