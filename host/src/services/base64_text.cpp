/*
 * Encodes bytes as base64 between quotes, three bytes at a time; the alphabet has no character
 * JSON must escape, and no bytes give just the two quotes.
 */
#include "services/base64_text.hpp"

#include <cstddef>
#include <cstdint>

namespace markhaven::services {

std::string base64JsonString(std::span<const std::uint8_t> bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t whole = bytes.size() / 3 * 3;
    std::string text;
    // Rounds up to whole groups and adds the quotes: 5 bytes need 7 / 3 * 4 + 2 = 10 characters.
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
        // Absent bytes count as zero bits: the single byte 0x4D gives indexes 19 and 16, so "TQ"
        // and then "==".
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

}  // namespace markhaven::services
