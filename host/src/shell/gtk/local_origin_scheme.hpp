#pragma once

#include <webkit2/webkit2.h>

#include "pages/page_store.hpp"

namespace markhaven::shell::gtk {

// Answers the local origin from the store in every view of the context, each
// page with the pages' Content-Security-Policy; the scheme's other hosts get
// no answer. The scheme is registered secure and CORS-enabled, as WebKit
// otherwise refuses module scripts from it and skips the handler for top-level
// loads. Call it before the context's first view exists; `store` must outlive
// the context.
void serveLocalOrigin(WebKitWebContext* context, const pages::PageStore& store);

}  // namespace markhaven::shell::gtk
