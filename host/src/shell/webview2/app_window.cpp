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

// What the window procedure knows of its window: copied from the creation's
// parameters at WM_NCCREATE, freed at WM_NCDESTROY.
struct WindowRecord {
    WindowEvents* events;
    Extent smallest;  // inner, in logical pixels
};

void tellSettled(const WindowEvents* events) {
    if (events != nullptr && events->sizeSettled) {
        events->sizeSettled();
    }
}

// Inside the loop of a move or resize by hand, whose end settles the size.
bool movingOrSizing() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMOVESIZE) != 0;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* record = reinterpret_cast<WindowRecord*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    WindowEvents* events = record != nullptr ? record->events : nullptr;
    switch (message) {
        case WM_NCCREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(new WindowRecord(
                                  *static_cast<const WindowRecord*>(creation->lpCreateParams))));
            break;
        }
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete record;
            break;
        case WM_SIZE:
            if (events != nullptr && events->resized) {
                RECT client{};
                GetClientRect(window, &client);
                events->resized(client);
            }
            if (!movingOrSizing()) {
                tellSettled(events);
            }
            return 0;
        case WM_EXITSIZEMOVE:
            tellSettled(events);
            return 0;
        // The smallest size follows the monitor's scale, as the inner size does.
        case WM_GETMINMAXINFO:
            if (record == nullptr) {
                break;  // sent before WM_NCCREATE
            }
            {
                const Extent outer =
                    outerDeviceSize(record->smallest, GetDpiForWindow(window), frameInsets(window));
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize = {outer.width, outer.height};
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

FrameInsets frameOf(DWORD style, DWORD extendedStyle, UINT dpi) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, dpi);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

}  // namespace

FrameInsets frameInsets(HWND window) {
    return frameOf(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                   static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                   GetDpiForWindow(window));
}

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
    // At the system's scale; a window the system places on a monitor of
    // another scale is told so and takes that monitor's (WM_DPICHANGED).
    const UINT dpi = GetDpiForSystem();
    const Extent size =
        outerDeviceSize({description.width, description.height}, dpi, frameOf(style, 0, dpi));
    WindowRecord record{&events, {description.minWidth, description.minHeight}};
    // No position given: the system places the window.
    const HWND window = CreateWindowExW(
        0, kWindowClass, storage::wideFromUtf8(description.title).c_str(), style, CW_USEDEFAULT,
        CW_USEDEFAULT, size.width, size.height, nullptr, nullptr, instance, &record);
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

// On success the window procedure owns the copy on the heap. If posting fails it is freed here,
// and false says the task will not run.
bool postToWindow(HWND window, std::function<void()> task) {
    auto* posted = new std::function<void()>(std::move(task));
    if (!PostMessageW(window, kRunTask, 0, reinterpret_cast<LPARAM>(posted))) {
        delete posted;
        return false;
    }
    return true;
}

}  // namespace markhaven::shell::webview2
