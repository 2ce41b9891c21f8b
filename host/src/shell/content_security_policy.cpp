#include "shell/content_security_policy.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "contracts/page_contracts.hpp"

namespace markhaven::shell {

namespace {

struct Directive {
    std::string_view name;
    std::string_view sources;
    // An inline element allowed by its digest, written as "sha256-<Base64>".
    std::string_view digest = {};
};

// Everything not named falls back to 'none': no objects, media, manifests or
// form targets. Style attributes stay allowed, as the pre-rendered markup and
// the kits' components carry them, and so do images in data: addresses, which
// the theme's stylesheet draws its icons from; neither fetches anything.
constexpr std::array<Directive, 10> kDirectives{{
    {"default-src", "'none'"},
    {"script-src", "'self'"},
    // The one style element the theme adds, for the moment of an appearance
    // switch: ":not(.VPSwitchAppearance):not(.VPSwitchAppearance *) {
    // transition: none !important; }", allowed by its digest.
    {"style-src", "'self'", contracts::appearanceStyleDigest},
    {"style-src-attr", "'unsafe-inline'"},
    {"font-src", "'self'"},
    {"img-src", "'self' data:"},
    {"connect-src", "'self'"},
    {"frame-src", "'self'"},
    {"base-uri", "'none'"},
    {"form-action", "'none'"},
}};

constexpr std::string_view kScriptDirective = "script-src";

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Whether `document` holds, at `at`, the start of a tag `name` ("<script"
// followed by a space, "/" or ">"), in any letter case.
bool tagStartsAt(std::string_view document, std::size_t at, std::string_view name) {
    const std::size_t end = at + name.size();
    if (end >= document.size() || !sameLetters(document.substr(at, name.size()), name)) {
        return false;
    }
    const char next = document[end];
    return next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next));
}

std::size_t findTag(std::string_view document, std::size_t from, std::string_view name) {
    for (std::size_t at = document.find('<', from); at != std::string_view::npos;
         at = document.find('<', at + 1)) {
        if (tagStartsAt(document, at, name)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Whether a start tag's attributes, e.g. ` type="module" src="/a.js"`, name a
// source. A value that holds " src=" only leaves its inline script unallowed.
bool namesSource(std::string_view attributes) {
    for (std::size_t at = 0; at + 4 <= attributes.size(); ++at) {
        if (std::isspace(static_cast<unsigned char>(attributes[at])) &&
            sameLetters(attributes.substr(at + 1, 3), "src")) {
            const std::size_t after = attributes.find_first_not_of(" \t\n\r\f", at + 4);
            if (after == std::string_view::npos || attributes[after] == '=' ||
                attributes[after] == '>' || attributes[after] == '/') {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<std::string_view> inlineScripts(std::string_view document) {
    std::vector<std::string_view> scripts;
    for (std::size_t open = findTag(document, 0, "<script"); open != std::string_view::npos;) {
        const std::size_t tagEnd = document.find('>', open);
        if (tagEnd == std::string_view::npos) {
            break;
        }
        const std::size_t close = findTag(document, tagEnd + 1, "</script");
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view attributes = document.substr(open + 7, tagEnd - open - 7);
        if (!namesSource(attributes)) {
            scripts.push_back(document.substr(tagEnd + 1, close - tagEnd - 1));
        }
        open = findTag(document, close + 1, "<script");
    }
    return scripts;
}

std::string contentSecurityPolicy(std::span<const std::string> scriptDigests) {
    std::string policy;
    for (const auto& [name, sources, digest] : kDirectives) {
        if (!policy.empty()) {
            policy += "; ";
        }
        policy += name;
        policy += ' ';
        policy += sources;
        if (!digest.empty()) {
            policy += " '" + std::string(digest) + "'";
        }
        if (name == kScriptDirective) {
            for (const std::string& digest : scriptDigests) {
                policy += " 'sha256-" + digest + "'";
            }
        }
    }
    return policy;
}

std::string pagePolicy(const pages::Page& page, Sha256InBase64 sha256InBase64) {
    std::vector<std::string> digests;
    if (page.contentType == "text/html") {
        const std::string_view document(reinterpret_cast<const char*>(page.bytes.data()),
                                        page.bytes.size());
        for (const std::string_view script : inlineScripts(document)) {
            digests.push_back(sha256InBase64(script));
        }
    }
    return contentSecurityPolicy(digests);
}

}  // namespace markhaven::shell
