#include "shell/webview2/navigation.hpp"

#include <chrono>
#include <utility>

#include "shell/navigation_policy.hpp"
#include "shell/webview2/com_callback.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

// WebView2 tells whether the user's own input started the navigation; a
// script's location change, window.open from a timer and redirects are not.
NavigationCause causeOf(BOOL userInitiated, BOOL redirected) {
    return userInitiated && !redirected ? NavigationCause::UserClickedLink : NavigationCause::Other;
}

// How long a navigation waits for the report of its click.
constexpr auto kReportPatience = std::chrono::milliseconds(500);

}  // namespace

void OutsideLinks::clicked(std::string link) {
    const auto now = ClickedLinks::Clock::now();
    clicks_.noteClick(std::move(link), now);
    // The click is noted before this, so that the claim can find it. The exchange empties waiting_
    // even when the wait has run out: a navigation asked at 0 ms is answered by a report at 300
    // ms, but dropped by one at 700 ms.
    if (const auto waiting = std::exchange(waiting_, std::nullopt);
        waiting && now - waiting->at <= kReportPatience) {
        answer(waiting->address, now);
    }
}

void OutsideLinks::asked(const std::string& address) {
    answer(address, ClickedLinks::Clock::now());
}

void OutsideLinks::answer(const std::string& address, ClickedLinks::Clock::time_point now) {
    switch (clicks_.claim(address, now)) {
        case ClickedLinks::Answer::Clicked:
            openExternally_(address);
            break;
        case ClickedLinks::Answer::NotClicked:
            break;
        case ClickedLinks::Answer::Unknown:
            // Only the latest address waits, replacing an earlier one. No timer runs; the age is
            // checked when the next report comes.
            waiting_ = Waiting{address, now};
            break;
    }
}

HRESULT judgeNavigationStarting(ICoreWebView2NavigationStartingEventArgs* args,
                                OutsideLinks& outside) {
    TaskText uri;
    BOOL userInitiated = FALSE;
    BOOL redirected = FALSE;
    // A navigation whose address or cause cannot be read cannot be judged, so it is cancelled.
    if (FAILED(args->get_Uri(uri.put())) || FAILED(args->get_IsUserInitiated(&userInitiated)) ||
        FAILED(args->get_IsRedirected(&redirected))) {
        return args->put_Cancel(TRUE);
    }
    const std::string address = services::utf8FromWide(uri.get());
    switch (judgeNavigation(address, causeOf(userInitiated, redirected))) {
        case NavigationVerdict::Allow:
            return S_OK;
        case NavigationVerdict::OpenExternally:
            // The view's own navigation is cancelled whether or not the address is opened outside,
            // which may happen only later, when the click report arrives.
            outside.asked(address);
            return args->put_Cancel(TRUE);
        case NavigationVerdict::Refuse:
            break;
    }
    return args->put_Cancel(TRUE);
}

HRESULT judgeNewWindow(ICoreWebView2NewWindowRequestedEventArgs* args,
                       const NavigateHere& navigateHere, OutsideLinks& outside) {
    // Handled with no new window given: the web view opens none.
    const HRESULT handled = args->put_Handled(TRUE);
    TaskText uri;
    BOOL userInitiated = FALSE;
    // The request is already marked as handled, so leaving here opens nothing.
    if (FAILED(args->get_Uri(uri.put())) || FAILED(args->get_IsUserInitiated(&userInitiated))) {
        return handled;
    }
    const std::string address = services::utf8FromWide(uri.get());
    switch (judgeNavigation(address, causeOf(userInitiated, FALSE))) {
        case NavigationVerdict::Allow:
            navigateHere(address);
            break;
        case NavigationVerdict::OpenExternally:
            outside.asked(address);
            break;
        case NavigationVerdict::Refuse:
            break;
    }
    return handled;
}

}  // namespace markhaven::shell::webview2
