// Watches a rectangle of the X screen and tells when something is first drawn
// there and when a colour first covers enough of it, by the monotonic clock
// (the one Node's process.hrtime reads), so a benchmark can time what a
// program shows from the moment it spawned it. It looks only when the X
// server reports drawing (the DAMAGE extension), so watching costs next to
// nothing while nothing changes.
//
// Usage: watch_colour <x> <y> <width> <height> <rrggbb> <pixels> <timeout ms>
// Prints "watching" once it is set up, then "changed <µs> <rrggbb>" with the
// commonest colour of the first changed look, then "painted <µs>" when at
// least <pixels> pixels are within a few levels of <rrggbb>. Exits 0 then,
// 1 on timeout, 2 on bad arguments or no display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

long long nowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

struct Look {
    long matching = 0;
    unsigned long commonest = 0;
    bool differs = false;
};

bool near(unsigned long pixel, unsigned long colour) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((pixel >> shift) & 0xff) - int((colour >> shift) & 0xff)) > 6) {
            return false;
        }
    }
    return true;
}

struct Rectangle {
    int x, y, width, height;
};

XImage* grab(Display* display, Window root, Rectangle area) {
    return XGetImage(display, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
}

Look look(XImage* image, XImage* before, unsigned long colour) {
    Look seen;
    std::map<unsigned long, long> counts;
    for (int row = 0; row < image->height; ++row) {
        for (int column = 0; column < image->width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row) & 0xffffff;
            seen.matching += near(pixel, colour);
            seen.differs |= pixel != (XGetPixel(before, column, row) & 0xffffff);
            ++counts[pixel];
        }
    }
    long most = 0;
    for (auto [pixel, count] : counts) {
        if (count > most) {
            most = count;
            seen.commonest = pixel;
        }
    }
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: watch_colour x y width height rrggbb pixels timeout-ms\n");
        return 2;
    }
    Rectangle area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    unsigned long colour = std::strtoul(argv[5], nullptr, 16);
    long wanted = std::atol(argv[6]);
    long long deadline = nowMicroseconds() + std::atoll(argv[7]) * 1000;

    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "watch_colour: no display with the DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    XImage* before = grab(display, root, area);
    if (!before) {
        std::fprintf(stderr, "watch_colour: the rectangle is not on the screen\n");
        return 2;
    }
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);

    bool changed = false;
    for (;;) {
        // Take every report that has queued up, then look once.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        XDamageSubtract(display, damage, None, None);
        long long at = nowMicroseconds();
        XImage* image = grab(display, root, area);
        Look seen = image ? look(image, before, colour) : Look{};
        if (image) {
            XDestroyImage(image);
        }
        if (!changed && seen.differs) {
            changed = true;
            std::printf("changed %lld %06lx\n", at, seen.commonest);
            std::fflush(stdout);
        }
        if (seen.matching >= wanted) {
            std::printf("painted %lld %ld\n", at, seen.matching);
            return 0;
        }
        long long left = deadline - nowMicroseconds();
        if (left <= 0) {
            std::printf("timeout %ld\n", seen.matching);
            return 1;
        }
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        if (!XPending(display)) {
            poll(&connection, 1, int(left / 1000) + 1);
        }
    }
}
