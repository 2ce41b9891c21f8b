/*
 * Creates the program's top-level window and routes its messages to the callbacks in
 * `WindowEvents`. The pointer to those callbacks is handed over at creation and stored in the
 * window's user data, where `windowProcedure` finds it for each later message. `postToWindow`
 * sends work through the same procedure, so it runs on the thread that made the window.
 */
#include "shell/webview2/app_window.hpp"

#include "services/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

// A message to the window, not to the thread, so that modal loops, such as the one while the user
// drags the frame, deliver it as well.
constexpr UINT kRunTask = WM_APP + 1;
// The executable's icon resource (resources.rc).
constexpr int kIconResource = 1;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_NCCREATE has stored it. Some messages arrive earlier, hence the null checks
    // below.
    auto* events = reinterpret_cast<WindowEvents*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            // The default procedure must still handle this message, or the window would not be
            // created.
            break;
        }
        case WM_SIZE:
            if (events != nullptr && events->resized) {
                RECT client{};
                GetClientRect(window, &client);
                events->resized(client);
            }
            return 0;
        case WM_CLOSE:
            // The callback takes over the decision, so the window stays open unless it is
            // destroyed from there; without a callback the default procedure destroys it.
            if (events != nullptr && events->closeRequested) {
                events->closeRequested();
                return 0;
            }
            break;
        case WM_DESTROY:
            if (events != nullptr && events->destroyed) {
                events->destroyed();
            }
            // Ends the thread's message loop once the callback has run.
            PostQuitMessage(0);
            return 0;
        case kRunTask: {
            // Ownership came with the message, so the task is freed here after its one run.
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
    // At 144 dpi, 150 percent, an inner 800 by 600 becomes 1200 by 900 before the frame is added.
    const UINT dpi = GetDpiForSystem();
    RECT frame{0, 0, MulDiv(width, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
               MulDiv(height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

// Only the address of `events` is kept, so it must outlive the window. The style lacks WS_VISIBLE:
// the window starts hidden. Null is returned when creation fails.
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
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    DWORD style = description.decorated ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    if (!description.resizable) {
        style &= ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
    }
    const SIZE size = outerSize(description.width, description.height, style);
    // No position given: the system places the window.
    return CreateWindowExW(0, kWindowClass, services::wideFromUtf8(description.title).c_str(),
                           style, CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr,
                           instance, &events);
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
