#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "pages/page_store.hpp"
#include "shell/shell.hpp"

namespace markhaven::shell::gtk {

// The profile folder: the user's data folder's entry named after the bundle
// identifier. The web view keeps its storage there, the host its draft.
std::string profileFolder(std::string_view bundleIdentifier);

// The web views' shared context: the profile folder named after the bundle
// identifier, the local origin answered from `store` (which must outlive
// it), and automation as allowed.
WebKitWebContext* makeWebContext(std::string_view bundleIdentifier, const pages::PageStore& store,
                                 Automation automation);

}  // namespace markhaven::shell::gtk
