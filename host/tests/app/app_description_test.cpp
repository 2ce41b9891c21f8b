#include "app/app_description.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/semantic_version.hpp"

namespace markhaven::app {
namespace {

// The start refuses a version it cannot parse, so the project's must parse.
TEST(AppDescription, CarriesTheProjectVersionAsASemanticVersion) {
    std::optional<SemanticVersion> version = parseSemanticVersion(appDescription().version);
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, (SemanticVersion{0, 1, 2, "", ""}));
}

// It names a folder in the user's data folder, so it must be a single,
// stable path segment.
TEST(AppDescription, BundleIdentifierIsReverseDomainName) {
    EXPECT_TRUE(std::regex_match(std::string(appDescription().bundleIdentifier),
                                 std::regex(R"([a-z][a-z0-9]*(\.[A-Za-z][A-Za-z0-9-]*){2,})")));
}

TEST(AppDescription, WindowIconIsAVisibleSixteenPixelSquare) {
    ASSERT_EQ(appDescription().windows.size(), 1u);
    const WindowIcon& icon = appDescription().windows.front().icon;
    EXPECT_EQ(icon.width, 16);
    EXPECT_EQ(icon.height, 16);
    ASSERT_EQ(icon.rgba.size(), 1024u);
    // The centre pixel is opaque; the corner of the rounded tile is not.
    auto alphaAt = [&](int x, int y) { return icon.rgba[(y * 16 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(8, 8), 255);
    EXPECT_LT(alphaAt(0, 0), 128);
}

}  // namespace
}  // namespace markhaven::app
