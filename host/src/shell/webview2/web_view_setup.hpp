#pragma once

#include <windows.h>

#include "WebView2.h"

namespace markhaven::shell::webview2 {

// Turns off what a browser offers and a desktop program should not have:
// reload (F5, Ctrl+R), find, print preview and the other browser keys, the
// browser's context menu, the status bar, its form history and passwords,
// going back by a swipe, and DevTools unless `developerTools`. Keys the page handles itself
// (Ctrl+Z, Ctrl+P, Enter, Delete) still reach it as key events. Answers the first failing call.
HRESULT applyDesktopSettings(ICoreWebView2Settings* settings, bool developerTools);

// Gives the web view the keyboard, so what the teacher types reaches the page.
HRESULT focusWebView(ICoreWebView2Controller* controller);

// The colour the web view shows before and between pages: the pages' own,
// light or dark, so that no white flashes up in dark.
HRESULT paintDefaultBackground(ICoreWebView2Controller* controller, bool dark);

}  // namespace markhaven::shell::webview2
