#include "app/app_description.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "app/semantic_version.hpp"

namespace markhaven::app {
namespace {

// The start refuses a version it cannot parse, so the project's must parse.
TEST(AppDescription, CarriesTheProjectVersionAsASemanticVersion) {
    std::optional<SemanticVersion> version = parseSemanticVersion(appDescription().version);
    EXPECT_TRUE(version);
}

// It names a folder in the user's data folder, so it must be a single,
// stable path segment.
TEST(AppDescription, BundleIdentifierIsReverseDomainName) {
    EXPECT_TRUE(std::regex_match(std::string(appDescription().bundleIdentifier),
                                 std::regex(R"([a-z][a-z0-9]*(\.[A-Za-z][A-Za-z0-9-]*){2,})")));
}

// Each icon is a PNG whose header gives the size it is listed under, so
// desktops get the picture drawn for the size they ask for.
TEST(AppDescription, WindowIconsArePngsOfEverySizeTheyClaim) {
    std::vector<int> sides;
    for (const WindowIcon& icon : appDescription().window.icons) {
        SCOPED_TRACE(icon.side);
        sides.push_back(icon.side);
        ASSERT_GT(icon.png.size(), 24u);
        const std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), icon.png.begin()));
        auto headerNumber = [&](std::size_t at) {
            return icon.png[at] << 24 | icon.png[at + 1] << 16 | icon.png[at + 2] << 8 |
                   icon.png[at + 3];
        };
        EXPECT_EQ(headerNumber(16), icon.side);  // width
        EXPECT_EQ(headerNumber(20), icon.side);  // height
    }
    EXPECT_EQ(sides, (std::vector{16, 32, 48, 64, 128, 256}));
}

}  // namespace
}  // namespace markhaven::app
