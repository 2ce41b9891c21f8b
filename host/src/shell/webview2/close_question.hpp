#pragma once

#include <windows.h>

namespace markhaven::shell::webview2 {

enum class CloseAnswer { Export, CloseAnyway, GoBack };

// Asks, modal to the window, whether to export the unexported scores before
// closing (TaskDialog). Going back is the default, the safe answer for an
// Enter pressed out of habit; Escape and the dialog's close button go back too.
CloseAnswer askBeforeClosing(HWND window);

}  // namespace markhaven::shell::webview2
