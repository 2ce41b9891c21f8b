#include "protocol/base64_text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace markhaven::services {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or 64 for a character outside the alphabet.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(64);
    for (std::uint8_t value = 0; value < 64; ++value) {
        values[static_cast<unsigned char>(kAlphabet[value])] = value;
    }
    return values;
}();

}  // namespace

std::string base64JsonString(std::span<const std::uint8_t> bytes) {
    const std::size_t whole = bytes.size() / 3 * 3;
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4 + 2);
    text += '"';
    for (std::size_t at = 0; at < whole; at += 3) {
        const std::uint32_t group = (static_cast<std::uint32_t>(bytes[at]) << 16) |
                                    (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
                                    bytes[at + 2];
        text += kAlphabet[group >> 18];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    // One or two bytes left over make two or three characters and padding.
    if (const std::size_t left = bytes.size() - whole; left > 0) {
        const std::uint32_t group =
            (static_cast<std::uint32_t>(bytes[whole]) << 16) |
            (left == 2 ? static_cast<std::uint32_t>(bytes[whole + 1]) << 8 : 0);
        text += kAlphabet[group >> 18];
        text += kAlphabet[(group >> 12) & 63];
        text += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    text += '"';
    return text;
}

std::optional<std::vector<std::uint8_t>> bytesOfBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t at = 0; at < text.size() - padding; ++at) {
        const std::uint8_t value = kValues[static_cast<unsigned char>(text[at])];
        if (value == 64) {
            return std::nullopt;
        }
        group = (group << 6) | value;
        if (at % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    // The last group's characters past its bytes must be zero bits, so that
    // one text stands for one run of bytes.
    if (padding == 2) {
        if ((group & 0xf) != 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        if ((group & 0x3) != 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

}  // namespace markhaven::services
