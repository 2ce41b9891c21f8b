#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/lookup.hpp"

namespace markhaven::shell {

// The text of each inline script of an HTML document, as its parser hands it
// to the script engine: every script element without a "src" attribute. A
// script read wrongly is refused; what is read comes from the program's own
// documents, so it lets in nothing else.
std::vector<std::string_view> inlineScripts(std::string_view document);

// The Content-Security-Policy the program's pages are served with: scripts,
// styles, fonts, images and connections from the local origin only, and of the
// inline scripts only those whose SHA-256 digests (in Base64) are given.
std::string contentSecurityPolicy(std::span<const std::string> scriptDigests);

// The SHA-256 digest of `text` in Base64, made with the platform's hashing.
using Sha256InBase64 = std::string (*)(std::string_view text);

// The policy a page of the store is served with: a document's own inline
// scripts, its start-up code, are allowed by their digests; anything a page
// script adds later is not.
std::string pagePolicy(const pages::Page& page, Sha256InBase64 sha256InBase64);

}  // namespace markhaven::shell
