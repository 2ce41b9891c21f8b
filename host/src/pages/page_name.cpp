#include "pages/page_name.hpp"

#include <cstddef>
#include <optional>

#include "pages/utf8.hpp"

namespace markhaven::pages {

namespace {

constexpr std::string_view kHomePage = "index.html";

std::optional<int> hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// A "%" without two hex digits after it stays as it is.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            const auto high = hexDigitValue(text[at + 1]);
            const auto low = hexDigitValue(text[at + 2]);
            if (high && low) {
                out += static_cast<char>(*high * 16 + *low);
                at += 2;
                continue;
            }
        }
        out += text[at];
    }
    return out;
}

// Only an address of the origin itself counts: the origin must be followed by
// nothing or by "/", so "markhaven://localhost.example/" is not ours.
std::string_view requestPath(std::string_view address, std::string_view origin) {
    address = address.substr(0, address.find_first_of("?#"));
    if (!address.starts_with(origin)) {
        return {};
    }
    const std::string_view rest = address.substr(origin.size());
    return rest.empty() || rest.front() == '/' ? rest : std::string_view{};
}

}  // namespace

std::string pageName(std::string_view address, std::string_view origin) {
    std::string_view path = requestPath(address, origin);
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    const std::string decoded = replaceInvalidUtf8(percentDecode(path));
    return decoded.empty() ? std::string(kHomePage) : decoded.substr(1);
}

}  // namespace markhaven::pages
