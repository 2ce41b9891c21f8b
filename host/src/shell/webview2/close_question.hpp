#pragma once

#include <windows.h>

#include "shell/closing.hpp"

namespace markhaven::shell::webview2 {

// Asks, modal to the window, whether to export the unexported scores before
// closing (TaskDialog), with the question's shared texts and buttons.
CloseAnswer askBeforeClosing(HWND window);

}  // namespace markhaven::shell::webview2
