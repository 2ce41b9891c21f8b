#pragma once

#include <gio/gio.h>

namespace markhaven::shell::gtk {

// Our pages draw without accelerated compositing (web_view.cpp), so neither
// GDK nor WebKit needs OpenGL. Left to themselves, both set it up at start
// all the same: GDK to choose the window's visuals, WebKit to see whether
// the web process may hand its frames over as GPU buffers. That loads the GL
// driver (with software GL, its compiler as well) in the program and in the
// web process before the first page can load: about 45 ms of a 270 ms start.
// Both are switched off through their documented variables, unless the user
// set them already.

// Call before GTK starts, while the program is still single-threaded.
void drawWithoutGl();

// A program the user opens from ours (a link's web browser) starts with the
// environment as the user had it: the variables set here are left out.
void leaveOutDrawingSettings(GAppLaunchContext* context);

}  // namespace markhaven::shell::gtk
