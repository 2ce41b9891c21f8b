#pragma once

#include <webkit2/webkit2.h>

#include "services/write_scope.hpp"

namespace markhaven::shell::gtk {

// Takes files dropped on the view away from the web view, which would
// otherwise open them in place of the page: a dropped file becomes writable, a
// dropped folder together with its direct entries. The page then gets the
// event "markhaven-files-dropped" with the paths of the dropped files (not
// folders) in `detail.paths`. Other drags, such as text, still reach the page.
void acceptFileDrops(WebKitWebView* view, services::WriteScope& scope);

}  // namespace markhaven::shell::gtk
