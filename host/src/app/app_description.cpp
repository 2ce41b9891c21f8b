#include "app/app_description.hpp"

#include <array>

#include "app/project_identity.hpp"
#include "app/window_icon_pixels.hpp"

namespace markhaven::app {

namespace {

constexpr int kIconSide = 16;
static_assert(kWindowIconPixels.size() == kIconSide * kIconSide * 4,
              "the window icon is 16 x 16 RGBA pixels");

constexpr std::array kWindows{WindowDescription{
    .label = "main",
    .content = "index.html",
    .title = "Markhaven",
    .width = 800,
    .height = 450,
    .resizable = true,
    .decorated = true,
    .visible = true,
    .focused = true,
    .maximized = false,
    .fullScreen = false,
    .transparent = false,
    .alwaysOnTop = false,
    .hiddenFromTaskbar = false,
    .fileDropEnabled = true,
    .icon = {.width = kIconSide, .height = kIconSide, .rgba = kWindowIconPixels},
}};

constexpr AppDescription kAppDescription{
    .packageName = "markhaven",
    .version = kProjectVersion,
    .bundleIdentifier = kBundleIdentifier,
    .windows = kWindows,
};

}  // namespace

const AppDescription& appDescription() {
    return kAppDescription;
}

}  // namespace markhaven::app
