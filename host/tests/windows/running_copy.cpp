// Stands in for a running Markhaven in the install cycle: a window of the
// program's class, shown until it is closed. Writes running-copy.ready into
// the current folder once the window is there.
#include <windows.h>

#include <fstream>

#include "app/app_description.hpp"
#include "shell/webview2/app_window.hpp"

int main() {
    markhaven::shell::webview2::WindowEvents events;
    const HWND window =
        markhaven::shell::webview2::makeAppWindow(markhaven::app::appDescription().window, events);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    std::ofstream("running-copy.ready") << "ready\n";
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
