#pragma once

#include <string_view>

namespace markhaven::shell {

enum class NavigationVerdict {
    Allow,           // stays on the local origin
    OpenExternally,  // refused here; the system's default handler opens it
    Refuse,
};

// How a navigation came about, as far as leaving the program is concerned.
enum class NavigationCause {
    UserClickedLink,  // the user clicked a link, one meant for a new window too
    Other,            // page script, a frame loading, a form, a redirect, the host
};

// What happens when the view, one of its frames or a new window would load an
// address: the view never leaves the local origin, and only a link the user
// clicked hands a web or mail address to the system, so that page script
// cannot start the browser or the mail client on its own.
NavigationVerdict judgeNavigation(std::string_view address, NavigationCause cause);

}  // namespace markhaven::shell
