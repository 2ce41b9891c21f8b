#pragma once

#include <functional>
#include <optional>
#include <string>

#include "WebView2.h"
#include "shell/clicked_links.hpp"

namespace markhaven::shell::webview2 {

// Hands an address to the system's default handler (ShellExecuteW).
using OpenExternally = std::function<void(const std::string& address)>;
// Loads a local page in the program's one window.
using NavigateHere = std::function<void(const std::string& address)>;

// Outside addresses go to the system only from a link the user's own click
// landed on. WebView2 calls a navigation the user's (IsUserInitiated) also
// when page script clicks a link while handling the user's click on something
// else; the click report (click_report.js) names the link the click itself
// landed on, and only that address leaves, once. The report and the
// navigation reach the shell separately, in either order: a navigation whose
// report is not there yet waits for it, half a second at most.
class OutsideLinks {
  public:
    explicit OutsideLinks(OpenExternally openExternally)
        : openExternally_(std::move(openExternally)) {}

    // A click report: the address of the link the user's click landed on,
    // empty when it landed on none.
    void clicked(std::string link);

    // A navigation to an outside address that the runtime calls the user's.
    void asked(const std::string& address);

  private:
    struct Waiting {
        std::string address;
        ClickedLinks::Clock::time_point at;
    };
    void answer(const std::string& address, ClickedLinks::Clock::time_point now);

    OpenExternally openExternally_;
    ClickedLinks clicks_;
    std::optional<Waiting> waiting_;
};

// The view never leaves the local origin: any other navigation is cancelled,
// and only a web or mail address the user's click asked for goes to the system.
HRESULT judgeNavigationStarting(ICoreWebView2NavigationStartingEventArgs* args,
                                OutsideLinks& outside);

// No second window ever opens: a local page meant for one opens here, and an
// outside address goes to the system, on the user's click only.
HRESULT judgeNewWindow(ICoreWebView2NewWindowRequestedEventArgs* args,
                       const NavigateHere& navigateHere, OutsideLinks& outside);

}  // namespace markhaven::shell::webview2
