#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "pages/page_store.hpp"
#include "shell/shell.hpp"

namespace markhaven::shell::gtk {

// The folder of the web view's profile (local storage and the program's own
// files) inside the user's data folder, named after the bundle identifier.
std::string profileFolder(std::string_view bundleIdentifier);

// The web views' shared context: the profile folder named after the bundle
// identifier, the local origin answered from `store` (which must outlive
// it), and automation as allowed.
WebKitWebContext* makeWebContext(std::string_view bundleIdentifier, const pages::PageStore& store,
                                 Automation automation);

}  // namespace markhaven::shell::gtk
