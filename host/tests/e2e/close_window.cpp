// Asks a program's windows to close the way a window manager's close button
// does (a WM_DELETE_WINDOW message), which the end-to-end tests need under
// Xvfb, where no window manager runs. Usage: close_window <pid> [window]:
// every shown window of the program, or only the one given (as xdotool names
// it), so that a question the program shows is not closed along with it.
// Exits 0 when it asked at least one window, 1 when the program shows none.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool ownedBy(Display* display, Window window, unsigned long pid) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    bool owned = pidAtom != None &&
                 XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                    &format, &count, &remaining, &data) == Success &&
                 count == 1 && *reinterpret_cast<unsigned long*>(data) == pid;
    if (data) {
        XFree(data);
    }
    return owned;
}

// A window manager offers a close button only on a window that is shown; a
// request sent before the window is mapped can be lost.
bool shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool takesDeleteRequests(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    bool takes = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i) {
            takes = takes || protocols[i] == deleteWindow;
        }
        XFree(protocols);
    }
    return takes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: close_window <pid> [window]\n");
        return 2;
    }
    unsigned long pid = std::strtoul(argv[1], nullptr, 10);
    Window only = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : None;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 2;
    }
    Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    int asked = 0;
    for (unsigned int i = 0; i < count; ++i) {
        Window window = children[i];
        if ((only != None && window != only) || !ownedBy(display, window, pid) ||
            !shown(display, window) || !takesDeleteRequests(display, window, deleteWindow)) {
            continue;
        }
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocolsAtom;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        ++asked;
    }
    if (children) {
        XFree(children);
    }
    XCloseDisplay(display);
    return asked > 0 ? 0 : 1;
}
