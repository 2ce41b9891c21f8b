#pragma once

#include <string>

#include "pages/lookup.hpp"

namespace markhaven::shell::webview2 {

// The content policy a page is served with: a document's own inline scripts,
// its start-up code, are allowed by their SHA-256 digests.
std::string policyFor(const pages::Page& page);

}  // namespace markhaven::shell::webview2
