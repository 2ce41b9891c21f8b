#include "shell/window_state.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace markhaven::shell {
namespace {

namespace fs = std::filesystem;

TEST(WindowState, ReadsWhatWasKeptFittedToTheSmallestWindow) {
    struct Case {
        const char* text;
        std::optional<WindowState> state;
    };
    const Case cases[] = {
        {R"({"width":1366,"height":768,"maximized":false})", WindowState{1366, 768, false}},
        {R"({"width":800,"height":450,"maximized":true})", WindowState{800, 450, true}},
        {R"({"width":120,"height":90,"maximized":false})", WindowState{400, 300, false}},
        {R"({"width":0,"height":450,"maximized":false})", std::nullopt},
        {R"({"width":99999,"height":450,"maximized":false})", std::nullopt},
        {R"({"width":800.5,"height":450,"maximized":false})", std::nullopt},
        {R"({"width":"800","height":450,"maximized":false})", std::nullopt},
        {R"({"width":800,"height":450})", std::nullopt},
        {R"({"width":800,"height":450,"maximized":1})", std::nullopt},
        {R"([800,450,false])", std::nullopt},
        {"", std::nullopt},
        {"{\"width\":800,", std::nullopt},
        // Where a shell keeps the place (Windows), both coordinates or none.
        {R"({"width":900,"height":500,"maximized":false,"x":-1820,"y":40})",
         WindowState{900, 500, false, WindowPosition{-1820, 40}}},
        {R"({"width":900,"height":500,"maximized":false,"x":120})", WindowState{900, 500, false}},
        {R"({"width":900,"height":500,"maximized":false,"x":120,"y":"40"})",
         WindowState{900, 500, false}},
        {R"({"width":900,"height":500,"maximized":false,"x":9999999,"y":40})",
         WindowState{900, 500, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readWindowState(c.text, 400, 300), c.state) << c.text;
    }
}

TEST(WindowState, KeptForTheUserAloneAndReadBack) {
    const fs::path folder =
        fs::temp_directory_path() / ("window-state-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_EQ(loadWindowState(folder.string(), 400, 300), std::nullopt) << "nothing kept yet";

    const WindowState placed{1200, 700, true, WindowPosition{-1900, 30}};
    EXPECT_EQ(keepWindowState(folder.string(), placed), std::nullopt);
    EXPECT_EQ(loadWindowState(folder.string(), 400, 300), placed);
    const WindowState state{1200, 700, true};
    EXPECT_EQ(keepWindowState(folder.string(), state), std::nullopt);
    EXPECT_EQ(loadWindowState(folder.string(), 400, 300), state);
    struct stat status {};
    ASSERT_EQ(::stat((folder / std::string(kWindowStateFile)).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    std::ofstream(folder / std::string(kWindowStateFile)) << "not a state";
    EXPECT_EQ(loadWindowState(folder.string(), 400, 300), std::nullopt);
    fs::remove_all(folder);
}

// A shell that keeps no place writes the file as it always was.
TEST(WindowState, TheTextNamesAPlaceOnlyWhenThereIsOne) {
    EXPECT_EQ(windowStateText({800, 450, false}),
              "{\"height\":450,\"maximized\":false,\"width\":800}\n");
    EXPECT_EQ(windowStateText({800, 450, true, WindowPosition{-10, 20}}),
              "{\"height\":450,\"maximized\":true,\"width\":800,\"x\":-10,\"y\":20}\n");
}

}  // namespace
}  // namespace markhaven::shell
