#include "storage/path_style.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace markhaven::services {
namespace {

using namespace std::string_literals;

struct Case {
    std::string path;
    std::optional<std::string> normalised;
};

TEST(PathStyle, WindowsPathsAreNormalisedBelowTheirDriveOrShare) {
    const Case cases[] = {
        {R"(C:\Users\老师\成绩.csv)", R"(C:\Users\老师\成绩.csv)"},
        {"C:/Users/t/a.csv", R"(C:\Users\t\a.csv)"},
        {R"(c:\\x\.\y\..\a.csv\)", R"(c:\x\a.csv)"},
        {R"(C:\..\..\Windows\a.csv)", R"(C:\Windows\a.csv)"},
        {R"(C:\)", R"(C:\)"},
        {R"(\\server\share\class\a.csv)", R"(\\server\share\class\a.csv)"},
        {"//server/share/../../x.csv", R"(\\server\share\x.csv)"},
        {R"(\\server\share)", R"(\\server\share)"},
        // Not absolute, or outside the checks every other path gets.
        {"C:a.csv", std::nullopt},
        {R"(\a.csv)", std::nullopt},
        {"a.csv", std::nullopt},
        {"1:\\a.csv", std::nullopt},
        {R"(\\?\C:\a.csv)", std::nullopt},
        {R"(\\.\pipe\x)", std::nullopt},
        {R"(\\server)", std::nullopt},
        {R"(\\server\)", std::nullopt},
        {R"(\\\share\a)", std::nullopt},
        {"", std::nullopt},
        {"C:\\a.csv\0.txt"s, std::nullopt},
    };
    for (const auto& [path, normalised] : cases) {
        EXPECT_EQ(normalisedPath(path, PathStyle::Windows), normalised) << path;
    }
}

TEST(PathStyle, PosixPathsKeepTheirOwnRules) {
    const Case cases[] = {
        {"/home/t//./x/../a.csv", "/home/t/a.csv"},
        {"/..", "/"},
        {R"(C:\Users\t\a.csv)", std::nullopt},
        {R"(\\server\share\a.csv)", std::nullopt},
    };
    for (const auto& [path, normalised] : cases) {
        EXPECT_EQ(normalisedPath(path, PathStyle::Posix), normalised) << path;
    }
}

TEST(PathStyle, ParentsStopAtTheRoot) {
    const struct {
        std::string path;
        PathStyle style;
        std::string parent;
    } cases[] = {
        {R"(C:\x\a.csv)", PathStyle::Windows, R"(C:\x)"},
        {R"(C:\a.csv)", PathStyle::Windows, R"(C:\)"},
        {R"(C:\)", PathStyle::Windows, R"(C:\)"},
        {R"(\\server\share\a.csv)", PathStyle::Windows, R"(\\server\share)"},
        {R"(\\server\share)", PathStyle::Windows, R"(\\server\share)"},
        {"/x/a.csv", PathStyle::Posix, "/x"},
        {"/a.csv", PathStyle::Posix, "/"},
    };
    for (const auto& [path, style, parent] : cases) {
        EXPECT_EQ(parentOf(path, style), parent) << path;
    }
}

TEST(PathStyle, OnlyWindowsComparesWithoutLetterCase) {
    EXPECT_EQ(comparisonKey(R"(C:\Users\T\Scores.CSV)", PathStyle::Windows),
              R"(c:\users\t\scores.csv)");
    // Letters beyond ASCII keep their case: such a name is refused, not let through.
    EXPECT_EQ(comparisonKey(R"(C:\Ä\成绩.csv)", PathStyle::Windows), R"(c:\Ä\成绩.csv)");
    EXPECT_EQ(comparisonKey("/Home/T/A.csv", PathStyle::Posix), "/Home/T/A.csv");
}

}  // namespace
}  // namespace markhaven::services
