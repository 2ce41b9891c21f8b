#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace markhaven::services {

// The JSON text of a string holding these bytes in base64 (the standard
// alphabet, padded): the form a file's bytes take to the page. It is 4/3 the
// size of the bytes, where a list of byte values is nearly four times, and
// the page's web view receives the whole message at once.
std::string base64JsonString(std::span<const std::uint8_t> bytes);

}  // namespace markhaven::services
