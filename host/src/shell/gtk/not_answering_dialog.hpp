#pragma once

namespace markhaven::shell::gtk {

// Tells the teacher, in a window of its own, that another Markhaven holds the
// profile but does not answer, so this start cannot open; returns once the
// message is closed. A start from a menu has no terminal to read.
void showNotAnsweringDialog();

}  // namespace markhaven::shell::gtk
