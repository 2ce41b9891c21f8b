#pragma once

#include <webkit2/webkit2.h>

namespace markhaven::shell::gtk {

// Keeps the view and its frames on the local origin: other navigations and new
// windows are refused; a web or mail link the user clicks goes to the system's
// default handler instead, and only the link the click itself landed on, not
// one that page script clicks while handling it. A file dropped onto the view, which WebKit would
// open, is refused the same way.
void guardNavigation(WebKitWebView* view);

}  // namespace markhaven::shell::gtk
