#pragma once

namespace markhaven::shell {

// Sizes and boxes in the device pixels of one screen, or in logical pixels
// (96 to the inch), as each function says.
struct Extent {
    int width;
    int height;

    bool operator==(const Extent&) const = default;
};

// A box on the screen, its edges as the system gives them (right and bottom
// just outside).
struct ScreenBox {
    int left;
    int top;
    int right;
    int bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const ScreenBox&) const = default;
};

// What the window's frame adds on each side of its inner box, in device pixels.
struct FrameInsets {
    int left;
    int top;
    int right;
    int bottom;
};

// Logical pixels on a screen of `dpi` dots to the inch, and back, to the nearest.
int toDevicePixels(int logical, unsigned dpi);
int toLogicalPixels(int device, unsigned dpi);

// The outer size of a window whose inner size is `inner` logical pixels, on a
// screen of `dpi` with that frame.
Extent outerDeviceSize(Extent inner, unsigned dpi, FrameInsets frame);

// The inner size in logical pixels of a window whose outer size is `outer`.
Extent innerLogicalSize(Extent outer, unsigned dpi, FrameInsets frame);

// The window's box made to lie on the work area: no larger than it, moved
// onto it where it reaches past an edge, and otherwise where it was.
ScreenBox fitIntoWorkArea(ScreenBox window, ScreenBox workArea);

}  // namespace markhaven::shell
