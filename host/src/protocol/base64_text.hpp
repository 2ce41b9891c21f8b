#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace markhaven::services {

// The JSON text of a string holding these bytes in base64 (the standard
// alphabet, padded): the form a file's bytes take to the page. It is 4/3 the
// size of the bytes, where a list of byte values is nearly four times, and
// the page's web view receives the whole message at once.
std::string base64JsonString(std::span<const std::uint8_t> bytes);

// The bytes that `text` holds in base64, the form a file's bytes take from
// the page: the standard alphabet, padded, nothing else (no white space, no
// padding inside). Nothing when the text is not exactly that.
std::optional<std::vector<std::uint8_t>> bytesOfBase64(std::string_view text);

}  // namespace markhaven::services
