#pragma once

#include <string_view>

namespace markhaven::shell {

enum class NavigationVerdict {
    Allow,           // stays on the local origin
    OpenExternally,  // refused here; the system's default handler opens it
    Refuse,
};

// What happens when the main frame, or a new window, would load an address:
// the view never leaves the local origin; web and mail links go to the system.
NavigationVerdict judgeNavigation(std::string_view address);

}  // namespace markhaven::shell
