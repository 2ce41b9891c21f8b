/*
 * Chooses the content type of a page by looking at its first bytes and, when they tell nothing, at
 * the extension of its name. The signature checks run first and so override the extension, except
 * for SVG names. The answers are views of string literals, so they stay valid after the page's
 * bytes are gone.
 */
#include "pages/content_type.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace markhaven::pages {

namespace {

constexpr std::string_view kHtml = "text/html";
constexpr std::string_view kFont = "application/font-woff";

// Compared without regard to letter case after leading white space, and only
// when a ">" or a space follows.
constexpr std::array<std::string_view, 17> kHtmlSignatures = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
    "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
    "<!--",
};
constexpr std::string_view kHtmlLeadingWhiteSpace = "\t\n\f\r ";

// WOFF and WOFF2 headers begin with these bytes.
constexpr std::array<std::string_view, 2> kFontSignatures = {"wOFF", "wOF2"};

// Matched exactly, letter case included, so "CSS" is not found and falls back to HTML.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypeOfExtension = {{
    {"css", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"mp4", "video/mp4"},
}};

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isHtmlDocument(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kHtmlLeadingWhiteSpace);
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    return std::ranges::any_of(kHtmlSignatures, [text](std::string_view signature) {
        // Needs one byte beyond the signature, which is read below; a text that is just "<P" does
        // not match.
        if (text.size() <= signature.size()) {
            return false;
        }
        // Only the text is raised to upper case, so the signatures in the table must be written in
        // upper case themselves.
        const bool same = std::ranges::equal(text.substr(0, signature.size()), signature,
                                             [](char a, char b) { return upper(a) == b; });
        // The byte after the tag name keeps short signatures from matching longer names: "<B" does
        // not match "<BLOCKQUOTE>", because "L" follows.
        const char next = text[signature.size()];
        return same && (next == '>' || next == ' ');
    });
}

bool isFont(std::string_view text) {
    // Font signatures must stand at the very first byte and in this exact case; no white space is
    // skipped.
    return std::ranges::any_of(kFontSignatures, [text](std::string_view signature) {
        return text.starts_with(signature);
    });
}

std::optional<std::string_view> sniffedType(std::string_view text) {
    if (isHtmlDocument(text)) {
        return kHtml;
    }
    if (isFont(text)) {
        return kFont;
    }
    return std::nullopt;
}

std::string_view typeOfExtension(std::string_view pageName) {
    const std::size_t dot = pageName.rfind('.');
    // A name without a dot is looked up whole, so a page called "css" gets "text/css".
    const std::string_view extension =
        dot == std::string_view::npos ? pageName : pageName.substr(dot + 1);
    const auto* row = std::ranges::find(kTypeOfExtension, extension,
                                        &std::pair<std::string_view, std::string_view>::first);
    return row == kTypeOfExtension.end() ? kHtml : row->second;
}

}  // namespace

std::string_view contentType(std::span<const std::uint8_t> bytes, std::string_view pageName) {
    // An SVG may open with a comment, which the "<!--" signature would otherwise take for HTML.
    if (!pageName.ends_with(".svg")) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (const auto type = sniffedType(text)) {
            return *type;
        }
    }
    return typeOfExtension(pageName);
}

}  // namespace markhaven::pages
