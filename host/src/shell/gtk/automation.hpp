#pragma once

#include <webkit2/webkit2.h>

namespace markhaven::shell::gtk {

// When a WebDriver client starts a session, it drives `view`, the program's
// own, rather than a view of its making, and the view writes its pages'
// console messages out. Only for contexts that allow automation; the view must
// be made controlled by automation.
void handOverToAutomation(WebKitWebContext* context, WebKitWebView* view);

}  // namespace markhaven::shell::gtk
