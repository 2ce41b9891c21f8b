#include "shell/window_placement.hpp"

#include <algorithm>
#include <cstdint>

namespace markhaven::shell {
namespace {

constexpr std::int64_t kLogicalDpi = 96;

// Rounded half away from zero, as the system's MulDiv does.
int scaled(int value, std::int64_t by, std::int64_t over) {
    const std::int64_t product = static_cast<std::int64_t>(value) * by;
    const std::int64_t half = over / 2;
    return static_cast<int>(product >= 0 ? (product + half) / over : (product - half) / over);
}

}  // namespace

int toDevicePixels(int logical, unsigned dpi) {
    return scaled(logical, dpi, kLogicalDpi);
}

int toLogicalPixels(int device, unsigned dpi) {
    return dpi == 0 ? device : scaled(device, kLogicalDpi, dpi);
}

Extent outerDeviceSize(Extent inner, unsigned dpi, FrameInsets frame) {
    return {toDevicePixels(inner.width, dpi) + frame.left + frame.right,
            toDevicePixels(inner.height, dpi) + frame.top + frame.bottom};
}

Extent innerLogicalSize(Extent outer, unsigned dpi, FrameInsets frame) {
    return {toLogicalPixels(outer.width - frame.left - frame.right, dpi),
            toLogicalPixels(outer.height - frame.top - frame.bottom, dpi)};
}

ScreenBox fitIntoWorkArea(ScreenBox window, ScreenBox workArea) {
    if (workArea.width() <= 0 || workArea.height() <= 0) {
        return window;  // no monitor to fit to: the system's own placement stands
    }
    const int width = std::min(window.width(), workArea.width());
    const int height = std::min(window.height(), workArea.height());
    const int left = std::clamp(window.left, workArea.left, workArea.right - width);
    const int top = std::clamp(window.top, workArea.top, workArea.bottom - height);
    return {left, top, left + width, top + height};
}

}  // namespace markhaven::shell
