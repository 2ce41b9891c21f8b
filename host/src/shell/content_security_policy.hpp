#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace markhaven::shell
