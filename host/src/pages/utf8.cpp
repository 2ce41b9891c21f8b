#include "pages/utf8.hpp"

#include <cstddef>

namespace markhaven::pages {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// How a lead byte starts a sequence: the bytes that follow it, and the range
// its first continuation byte must fall in (narrower after E0, ED, F0 and F4,
// which rules out overlong forms, surrogates and code points past U+10FFFF).
struct LeadByte {
    int continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

// Returns no continuations for a byte that cannot start a sequence.
LeadByte classify(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {2, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {3, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

}  // namespace

std::string replaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            out += bytes[at++];
            continue;
        }
        const LeadByte rule = classify(lead);
        if (rule.continuations == 0) {
            out += kReplacementCharacter;
            ++at;
            continue;
        }
        // Take continuation bytes while they fit; the first misfit is not
        // consumed, so it is read again as the start of what follows.
        std::size_t end = at + 1;
        unsigned char low = rule.low;
        unsigned char high = rule.high;
        while (end < bytes.size() && end - at <= static_cast<std::size_t>(rule.continuations)) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            if (byte < low || byte > high) {
                break;
            }
            low = 0x80;
            high = 0xBF;
            ++end;
        }
        if (end - at == static_cast<std::size_t>(rule.continuations) + 1) {
            out += bytes.substr(at, end - at);
        } else {
            out += kReplacementCharacter;
        }
        at = end;
    }
    return out;
}

}  // namespace markhaven::pages
