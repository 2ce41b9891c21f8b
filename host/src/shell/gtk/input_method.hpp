#pragma once

namespace markhaven::shell::gtk {

// Chooses GTK's simple input context where GTK would otherwise talk to an XIM
// server that is not there. Call once, after GTK is initialised and before
// any window is made.
void avoidServerlessXim();

}  // namespace markhaven::shell::gtk
