// Feeds arbitrary request addresses to the page lookup over the real store.
// An input that starts with "/" is taken as a path below the origin, so the
// fuzzer reaches the store without first guessing the origin.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "pages/lookup.hpp"
#include "pages/page_name.hpp"
#include "pages/page_store.hpp"
#include "pages/utf8.hpp"

namespace {

constexpr std::string_view kOrigin = "markhaven://localhost";

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace markhaven::pages;
    std::string address(reinterpret_cast<const char*>(data), size);
    if (address.starts_with('/')) {
        address.insert(0, kOrigin);
    }

    const std::string name = pageName(address, kOrigin);
    require(replaceInvalidUtf8(name) == name);

    std::ostringstream diagnostics;
    const auto page = lookup(address, kOrigin, embeddedPageStore(), diagnostics);
    // The store holds the home page, so every address gets an answer.
    require(page.has_value() && !page->contentType.empty());
    const std::string line = diagnostics.str();
    require(line.empty() || line.find('\n') == line.size() - 1);
    return 0;
}
