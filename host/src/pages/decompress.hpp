#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace markhaven::pages {

// The bytes a Brotli stream expands to, or nothing when the stream is corrupt,
// cut short or followed by stray bytes.
std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> compressed);

}  // namespace markhaven::pages
