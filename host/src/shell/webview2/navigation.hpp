#pragma once

#include <functional>
#include <string>

#include "WebView2.h"

namespace markhaven::shell::webview2 {

// Hands an address to the system's default handler (ShellExecuteW).
using OpenExternally = std::function<void(const std::string& address)>;
// Loads a local page in the program's one window.
using NavigateHere = std::function<void(const std::string& address)>;

// The view never leaves the local origin: any other navigation is cancelled,
// and only a web or mail address the user's click asked for goes to the system.
HRESULT judgeNavigationStarting(ICoreWebView2NavigationStartingEventArgs* args,
                                const OpenExternally& openExternally);

// No second window ever opens: a local page meant for one opens here, and an
// outside address goes to the system, on the user's click only.
HRESULT judgeNewWindow(ICoreWebView2NewWindowRequestedEventArgs* args,
                       const NavigateHere& navigateHere, const OpenExternally& openExternally);

}  // namespace markhaven::shell::webview2
