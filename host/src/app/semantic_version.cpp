/*
 * Parses a version by cutting it from the right: build metadata first, then the pre-release part,
 * then the three numbers that remain. Each cut-off part is checked before the text is shortened,
 * and the first rule broken ends the parse with nothing, so a caller never sees a half-filled
 * version.
 */
#include "app/semantic_version.hpp"

#include <algorithm>
#include <charconv>

namespace markhaven::app {

namespace {

// Empty text is not a number, which is what rejects "1..3".
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifierChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Numbers are written without leading zeros, so "0" but not "01".
bool hasLeadingZero(std::string_view digits) {
    return digits.size() > 1 && digits.front() == '0';
}

std::optional<std::uint64_t> parseNumber(std::string_view text) {
    if (!isDigits(text) || hasLeadingZero(text)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // from_chars reports a value beyond 64 bits as an error, so 18446744073709551616 is refused
    // rather than wrapped.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Dot-separated, non-empty identifiers of [0-9A-Za-z-]; pre-release
// identifiers made only of digits must also lack leading zeros.
bool areIdentifiers(std::string_view text, bool numericNeedsNoLeadingZero) {
    // Takes one identifier per round. A trailing dot, as in "a.", leaves empty text for the next
    // round, which fails the emptiness check.
    while (true) {
        std::string_view identifier = text.substr(0, text.find('.'));
        if (identifier.empty() || !std::ranges::all_of(identifier, isIdentifierChar)) {
            return false;
        }
        if (numericNeedsNoLeadingZero && isDigits(identifier) && hasLeadingZero(identifier)) {
            return false;
        }
        if (identifier.size() == text.size()) {
            return true;
        }
        text.remove_prefix(identifier.size() + 1);
    }
}

}  // namespace

std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) {
    SemanticVersion version;

    // The plus is looked for before the hyphen because build metadata may hold hyphens:
    // "1.0.0+a-b" has build "a-b" and no pre-release.
    if (std::size_t plus = text.find('+'); plus != std::string_view::npos) {
        version.build = text.substr(plus + 1);
        if (!areIdentifiers(version.build, false)) {
            return std::nullopt;
        }
        text = text.substr(0, plus);
    }
    if (std::size_t minus = text.find('-'); minus != std::string_view::npos) {
        version.preRelease = text.substr(minus + 1);
        if (!areIdentifiers(version.preRelease, true)) {
            return std::nullopt;
        }
        text = text.substr(0, minus);
    }

    std::uint64_t* parts[] = {&version.major, &version.minor, &version.patch};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        bool last = i + 1 == std::size(parts);
        std::size_t dot = last ? text.size() : text.find('.');
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<std::uint64_t> number = parseNumber(text.substr(0, dot));
        if (!number) {
            return std::nullopt;
        }
        *parts[i] = *number;
        text.remove_prefix(last ? dot : dot + 1);
    }
    return version;
}

}  // namespace markhaven::app
