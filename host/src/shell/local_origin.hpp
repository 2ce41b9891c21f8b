#pragma once

#include <string>
#include <string_view>

namespace markhaven::shell {

// The pages are served from an origin of our own, answered in-process: under
// WebKitGTK a URI scheme of ours; under WebView2, which serves requests it
// filters from https only, a private host name (".localhost" never reaches
// the network).
#ifdef _WIN32
inline constexpr std::string_view kLocalOrigin = "https://markhaven.localhost";
#else
inline constexpr std::string_view kLocalScheme = "markhaven";
inline constexpr std::string_view kLocalOrigin = "markhaven://localhost";
#endif

// Whether the address belongs to the local origin, not merely starts like it
// ("markhaven://localhost.example" does not).
bool isLocalAddress(std::string_view address);

// The address a window opens with for its content page; "index.html" is the
// origin's root.
std::string startAddress(std::string_view content);

}  // namespace markhaven::shell
