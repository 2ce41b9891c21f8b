/*
 * Pins which texts parseSemanticVersion accepts and how it splits them. One table pairs each
 * accepted text with its expected numbers, pre-release and build parts; the other lists texts that
 * must give nullopt. Each entry runs as a test of its own, so one failure does not hide the rest.
 */
#include "app/semantic_version.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace markhaven::app {
namespace {

struct Valid {
    const char* text;
    SemanticVersion version;
};

// GoogleTest finds this through the namespace of Valid, so it must stay there; without it a
// failing case is printed as raw bytes.
void PrintTo(const Valid& valid, std::ostream* out) {
    *out << '"' << valid.text << '"';
}

class ValidVersion : public testing::TestWithParam<Valid> {};

TEST_P(ValidVersion, ParsesIntoItsParts) {
    EXPECT_EQ(parseSemanticVersion(GetParam().text), GetParam().version);
}

// The build part starts at the "+", so the later hyphen in "1.2.3-a+b-c" belongs to the build
// "b-c".
INSTANTIATE_TEST_SUITE_P(
    Versions, ValidVersion,
    testing::Values(Valid{"0.1.2", {0, 1, 2, "", ""}}, Valid{"0.0.0", {0, 0, 0, "", ""}},
                    Valid{"10.20.30", {10, 20, 30, "", ""}},
                    Valid{"1.0.0-alpha", {1, 0, 0, "alpha", ""}},
                    Valid{"1.0.0-alpha.1", {1, 0, 0, "alpha.1", ""}},
                    Valid{"1.0.0-0.3.7", {1, 0, 0, "0.3.7", ""}},
                    Valid{"1.0.0-x-y-z.--", {1, 0, 0, "x-y-z.--", ""}},
                    Valid{"1.0.0+001", {1, 0, 0, "", "001"}},
                    Valid{"1.0.0-beta+exp.sha.5114f85", {1, 0, 0, "beta", "exp.sha.5114f85"}},
                    Valid{"1.2.3-a+b-c", {1, 2, 3, "a", "b-c"}},
                    Valid{"18446744073709551615.0.0",
                          {std::numeric_limits<std::uint64_t>::max(), 0, 0, "", ""}}));

class InvalidVersion : public testing::TestWithParam<const char*> {};

TEST_P(InvalidVersion, IsRefused) {
    EXPECT_EQ(parseSemanticVersion(GetParam()), std::nullopt);
}

// The last text is one above the 64-bit maximum and must be refused, not wrapped to 0.
INSTANTIATE_TEST_SUITE_P(Versions, InvalidVersion,
                         testing::Values("", "1", "1.2", "1.2.3.4", "01.2.3", "1.02.3", "1.2.03",
                                         "v1.2.3", " 1.2.3", "1.2.3 ", "1..3", "1.2.", ".1.2",
                                         "-1.2.3", "1.2.-3", "1.2.3-", "1.2.3+", "1.2.3-a..b",
                                         "1.2.3-01", "1.2.3-a.01", "1.2.3+a..b", "1.2.3-a_b",
                                         "1.2.3+a+b", "1.2.x", "18446744073709551616.0.0"));

}  // namespace
}  // namespace markhaven::app
