#pragma once

namespace markhaven::shell::gtk {

// GTK's XIM context with no XIM server behind it leaves the window unpainted
// once a text field has the focus, so where no server is named the simple
// context is used instead. An input method the user set up (fcitx, IBus, or
// XIM with a server) is used as it is.

// Call before GTK starts: drops an XIM context asked for with no server.
void forgetServerlessXim();

// Call once GTK is initialised, before any window is made: turns GTK's own
// choice of XIM (it takes XIM for Chinese, Japanese, Korean and Thai locales
// when no input method is named) into the simple context.
void avoidServerlessXim();

}  // namespace markhaven::shell::gtk
