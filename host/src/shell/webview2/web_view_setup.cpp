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
    if (FAILED(result)) {
        return result;
    }
    if (const HRESULT off = keys->put_AreBrowserAcceleratorKeysEnabled(FALSE); FAILED(off)) {
        return off;
    }
    // What is typed into the pages (pupils' numbers and scores) is kept in
    // the program's own files, never in the browser's form history
    // (runtimes before 1.0.902 lack the switch).
    ComPtr<ICoreWebView2Settings4> forms;
    if (SUCCEEDED(settings->QueryInterface(IID_ICoreWebView2Settings4,
                                           reinterpret_cast<void**>(forms.put())))) {
        for (const HRESULT step : {forms->put_IsGeneralAutofillEnabled(FALSE),
                                   forms->put_IsPasswordAutosaveEnabled(FALSE)}) {
            if (FAILED(step)) {
                return step;
            }
        }
    }
    // A swipe on a touch screen or touchpad would go back in the history
    // and leave the page being typed on (1.0.1185 and later).
    ComPtr<ICoreWebView2Settings6> swipes;
    if (SUCCEEDED(settings->QueryInterface(IID_ICoreWebView2Settings6,
                                           reinterpret_cast<void**>(swipes.put())))) {
        return swipes->put_IsSwipeNavigationEnabled(FALSE);
    }
    return S_OK;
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
