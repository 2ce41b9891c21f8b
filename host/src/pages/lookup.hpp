#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_store.hpp"

namespace markhaven::pages {

struct Page {
    std::vector<std::uint8_t> bytes;
    std::string_view contentType;
};

// Answers one request to the local origin from the store: the page the address
// names, or the home page when it names none. Writes a diagnostic line to
// `diagnostics` when the address does not name a stored file as it stands.
std::optional<Page> lookup(std::string_view address, std::string_view origin, PageStore store,
                           std::ostream& diagnostics);

}  // namespace markhaven::pages
