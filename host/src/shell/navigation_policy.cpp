/*
 * Decides whether a navigation proceeds, goes to the system or is refused. The local origin is
 * tested first, whatever the cause; what matches neither it nor a clicked external scheme is
 * refused.
 */
#include "shell/navigation_policy.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "shell/local_origin.hpp"

namespace markhaven::shell {

namespace {

constexpr std::array<std::string_view, 3> kExternalSchemes{"http", "https", "mailto"};

// Schemes are case-insensitive ("HTTPS:" is "https:").
std::string schemeOf(std::string_view address) {
    std::size_t colon = address.find(':');
    // An address without a colon yields an empty scheme, which matches no list entry.
    if (colon == std::string_view::npos) {
        return {};
    }
    std::string scheme(address.substr(0, colon));
    // `tolower` is undefined for negative values, hence the unsigned parameter.
    std::ranges::transform(scheme, scheme.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

NavigationVerdict judgeNavigation(std::string_view address, NavigationCause cause) {
    if (isLocalAddress(address)) {
        return NavigationVerdict::Allow;
    }
    const bool external =
        std::ranges::find(kExternalSchemes, schemeOf(address)) != kExternalSchemes.end();
    if (external && cause == NavigationCause::UserClickedLink) {
        return NavigationVerdict::OpenExternally;
    }
    return NavigationVerdict::Refuse;
}

}  // namespace markhaven::shell
