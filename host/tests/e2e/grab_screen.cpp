// Writes what the X server shows in a rectangle of the screen to standard
// output as a binary PPM picture. Unlike a web view's own screenshot, which
// the web view paints afresh, this is what the window last drew, so a test can
// tell a window that stopped repainting. Usage: grab_screen <x> <y> <width>
// <height>. Exits 0, or 1 on bad arguments, no display or an area off screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: grab_screen <x> <y> <width> <height>\n");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot open the display\n");
        return 1;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    XImage* image = width > 0 && height > 0 ? XGetImage(display, DefaultRootWindow(display), x, y,
                                                        width, height, AllPlanes, ZPixmap)
                                            : nullptr;
    if (image == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot read that area of the screen\n");
        XCloseDisplay(display);
        return 1;
    }
    std::printf("P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            std::putchar(static_cast<int>((pixel >> 16) & 0xff));
            std::putchar(static_cast<int>((pixel >> 8) & 0xff));
            std::putchar(static_cast<int>(pixel & 0xff));
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
