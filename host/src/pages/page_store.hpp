#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace markhaven::pages {

// One file of the site build: its path below the build folder with a leading
// "/", and its bytes compressed with Brotli. Identical files share one blob.
struct StoreEntry {
    std::string_view key;
    std::span<const std::uint8_t> compressed;
};

// The read-only table of every file of the site build, sorted by key.
using PageStore = std::span<const StoreEntry>;

// The store compiled into the executable, generated at build time.
PageStore embeddedPageStore();

}  // namespace markhaven::pages
