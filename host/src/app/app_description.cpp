#include "app/app_description.hpp"

#include <array>

#include "app/project_identity.hpp"
#include "app/window_icon_files.hpp"

namespace markhaven::app {

namespace {

// Desktops pick the size that fits a title bar, a task bar or a switcher
// from the whole set, rather than blowing up the smallest.
constexpr std::array kWindowIcons{
    WindowIcon{.side = 16, .png = kWindowIconPng16},
    WindowIcon{.side = 32, .png = kWindowIconPng32},
    WindowIcon{.side = 48, .png = kWindowIconPng48},
    WindowIcon{.side = 64, .png = kWindowIconPng64},
    WindowIcon{.side = 128, .png = kWindowIconPng128},
    WindowIcon{.side = 256, .png = kWindowIconPng256},
};

constexpr WindowDescription kWindow{
    .label = "main",
    .content = "index.html",
    .title = "Markhaven",
    .width = 800,
    .height = 450,
    // Below this the navigation bar and the corner notifications no longer fit.
    .minWidth = 400,
    .minHeight = 300,
    .resizable = true,
    .decorated = true,
    .visible = true,
    .focused = true,
    .hiddenFromTaskbar = false,
    .icons = kWindowIcons,
};

constexpr AppDescription kAppDescription{
    .packageName = "markhaven",
    .version = kProjectVersion,
    .bundleIdentifier = kBundleIdentifier,
    .window = kWindow,
};

}  // namespace

const AppDescription& appDescription() {
    return kAppDescription;
}

}  // namespace markhaven::app
