#include "shell/webview2/web_view_setup.hpp"

#include "shell/webview2/app_window.hpp"
#include "shell/webview2/com_callback.hpp"

namespace markhaven::shell::webview2 {

HRESULT applyDesktopSettings(ICoreWebView2Settings* settings, bool developerTools) {
    for (const HRESULT step : {settings->put_AreDefaultContextMenusEnabled(FALSE),
                               settings->put_AreDevToolsEnabled(developerTools ? TRUE : FALSE),
                               settings->put_IsStatusBarEnabled(FALSE)}) {
        if (FAILED(step)) {
            return step;
        }
    }
    // Runtimes before 1.0.864 lack the browser keys' switch: their keys stay.
    ComPtr<ICoreWebView2Settings3> keys;
    const HRESULT result =
        settings->QueryInterface(IID_ICoreWebView2Settings3, reinterpret_cast<void**>(keys.put()));
    return SUCCEEDED(result) ? keys->put_AreBrowserAcceleratorKeysEnabled(FALSE) : result;
}

HRESULT focusWebView(ICoreWebView2Controller* controller) {
    return controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
}

HRESULT paintDefaultBackground(ICoreWebView2Controller* controller, bool dark) {
    ComPtr<ICoreWebView2Controller2> painted;
    const HRESULT result = controller->QueryInterface(IID_ICoreWebView2Controller2,
                                                      reinterpret_cast<void**>(painted.put()));
    if (FAILED(result)) {
        return result;
    }
    const COLORREF colour = dark ? kDarkPageBackground : kLightPageBackground;
    return painted->put_DefaultBackgroundColor(
        {.A = 0xff, .R = GetRValue(colour), .G = GetGValue(colour), .B = GetBValue(colour)});
}

}  // namespace markhaven::shell::webview2
