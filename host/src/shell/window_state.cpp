#include "shell/window_state.hpp"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "storage/platform_files.hpp"

namespace markhaven::shell {
namespace {

// Larger than any screen a window is shown on; a bigger kept size is a broken file.
constexpr int kLargestSide = 16384;
// Screens lie within this of the origin; a position further out is a broken file.
constexpr long long kFarthestCorner = 65536;
constexpr std::size_t kLargestFile = 4096;

std::optional<int> sideOf(const nlohmann::json& state, const char* key, int smallest) {
    const auto found = state.find(key);
    if (found == state.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto side = found->get<long long>();
    if (side <= 0 || side > kLargestSide) {
        return std::nullopt;
    }
    return std::max(static_cast<int>(side), smallest);
}

std::optional<int> coordinateOf(const nlohmann::json& state, const char* key) {
    const auto found = state.find(key);
    if (found == state.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto coordinate = found->get<long long>();
    if (coordinate < -kFarthestCorner || coordinate > kFarthestCorner) {
        return std::nullopt;
    }
    return static_cast<int>(coordinate);
}

// Both coordinates or none: half a position, or a broken one, leaves the
// window to the system and keeps the size.
std::optional<WindowPosition> positionOf(const nlohmann::json& state) {
    const auto x = coordinateOf(state, "x");
    const auto y = coordinateOf(state, "y");
    if (!x || !y) {
        return std::nullopt;
    }
    return WindowPosition{*x, *y};
}

}  // namespace

std::optional<WindowState> readWindowState(std::string_view text, int minWidth, int minHeight) {
    const nlohmann::json state = nlohmann::json::parse(text, nullptr, false);
    if (!state.is_object()) {
        return std::nullopt;
    }
    const auto width = sideOf(state, "width", minWidth);
    const auto height = sideOf(state, "height", minHeight);
    const auto maximized = state.find("maximized");
    if (!width || !height || maximized == state.end() || !maximized->is_boolean()) {
        return std::nullopt;
    }
    return WindowState{*width, *height, maximized->get<bool>(), positionOf(state)};
}

std::string windowStateText(const WindowState& state) {
    nlohmann::json text{
        {"width", state.width}, {"height", state.height}, {"maximized", state.maximized}};
    if (state.position) {
        text["x"] = state.position->x;
        text["y"] = state.position->y;
    }
    return text.dump() + "\n";
}

std::optional<WindowState> loadWindowState(const std::string& profileFolder, int minWidth,
                                           int minHeight) {
    const storage::FileRead read =
        storage::readRegularFile(storage::pathIn(profileFolder, kWindowStateFile), kLargestFile);
    if (read.problem) {
        return std::nullopt;
    }
    return readWindowState(read.bytes, minWidth, minHeight);
}

std::optional<std::string> keepWindowState(const std::string& profileFolder,
                                           const WindowState& state) {
    const auto kept = storage::replaceWhole(storage::pathIn(profileFolder, kWindowStateFile),
                                            windowStateText(state));
    return kept.ok() ? std::nullopt : std::optional(storage::describe(kept.problem()));
}

}  // namespace markhaven::shell
