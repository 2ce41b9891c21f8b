#pragma once

#include <webkit2/webkit2.h>

#include "shell/shell.hpp"

namespace markhaven::shell::gtk {

// Takes files dropped on the view away from the web view, which would
// otherwise open them in place of the page, and hands them to `callback` (when
// one is bound). The page then gets the event contracts::filesDroppedEvent
// with the paths of the dropped files (not folders) in `detail.paths`. Other
// drags, such as text, still reach the page. `callback` must outlive the view.
void acceptFileDrops(WebKitWebView* view, const FilesDropped& callback);

}  // namespace markhaven::shell::gtk
