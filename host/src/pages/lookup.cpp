#include "pages/lookup.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

#include "pages/content_type.hpp"
#include "pages/decompress.hpp"
#include "pages/page_name.hpp"
#include "pages/store_key.hpp"
#include "pages/utf8.hpp"

namespace markhaven::pages {

namespace {

constexpr std::string_view kHtmlSuffix = ".html";

// The stored bytes under the key a name stands for; an entry that does not
// decompress counts as absent.
std::optional<std::vector<std::uint8_t>> storedFile(PageStore store, std::string_view name) {
    const std::string key = storeKey(name);
    const auto entry = std::ranges::lower_bound(store, key, {}, &StoreEntry::key);
    if (entry == store.end() || entry->key != key) {
        return std::nullopt;
    }
    return decompress(entry->compressed);
}

std::vector<std::uint8_t> withInvalidUtf8Replaced(const std::vector<std::uint8_t>& bytes) {
    const std::string text =
        replaceInvalidUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return {text.begin(), text.end()};
}

// A name shown in the diagnostic line is cut to this many bytes, so that a
// page asking for a 100 KB address does not write 100 KB lines.
constexpr std::size_t kLongestNameShown = 1000;

// At most kLongestNameShown bytes of `name`, ending on a whole UTF-8 character.
std::string_view shortened(std::string_view name) {
    if (name.size() <= kLongestNameShown) {
        return name;
    }
    std::size_t end = kLongestNameShown;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) {
        --end;
    }
    return name.substr(0, end);
}

// Control characters are escaped so that a name from the address cannot break
// the diagnostic line or forge another one; a long name is cut, and "…" shows where.
std::string printable(std::string_view name) {
    const std::string_view shown = shortened(name);
    std::string out;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            std::array<char, 5> escaped{};
            // "\x" and two hex digits always fit with the NUL.
            static_cast<void>(std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte));
            out += escaped.data();
        } else {
            out += c;
        }
    }
    if (shown.size() < name.size()) {
        out += "…";
    }
    return out;
}

}  // namespace

std::optional<Page> lookup(std::string_view address, std::string_view origin, PageStore store,
                           std::ostream& diagnostics) {
    const std::string name = pageName(address, origin);
    const std::array<std::string, 4> tries = {name, name + std::string(kHtmlSuffix),
                                              name + "/index.html", "index.html"};
    for (std::size_t i = 0; i < tries.size(); ++i) {
        auto bytes = storedFile(store, tries[i]);
        if (!bytes) {
            if (i == 0) {
                diagnostics << "markhaven: page \"" << printable(name)
                            << "\" is not in the store; trying \"" << printable(tries[1]) << "\"\n";
            }
            continue;
        }
        if (tries[i].ends_with(kHtmlSuffix)) {
            *bytes = withInvalidUtf8Replaced(*bytes);
        }
        const std::string_view type = contentType(*bytes, name);
        return Page{std::move(*bytes), type};
    }
    return std::nullopt;
}

}  // namespace markhaven::pages
