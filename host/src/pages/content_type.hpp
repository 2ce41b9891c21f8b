#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace markhaven::pages {

// The content type a page is served with: from the bytes' signature when they
// are an HTML document or a WOFF/WOFF2 font (never for a name ending in
// ".svg"), otherwise from the page name's extension; "text/html" by default.
std::string_view contentType(std::span<const std::uint8_t> bytes, std::string_view pageName);

}  // namespace markhaven::pages
