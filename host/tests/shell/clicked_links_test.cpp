/*
 * Checks that an address may leave only when its link was clicked a moment before. noteClick
 * records the address and claim asks about one; both take the time as an argument, so the tests
 * never wait.
 */
#include "shell/clicked_links.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

using enum ClickedLinks::Answer;
using namespace std::chrono_literals;

const ClickedLinks::Clock::time_point start{};

TEST(ClickedLinks, LetsOnlyTheClickedLinksAddressLeaveOnceAndSoonAfterTheClick) {
    ClickedLinks clicks;
    EXPECT_EQ(clicks.claim("https://example.com/", start), Unknown);

    clicks.noteClick("https://example.com/", start);
    // A claim for another address is refused without using up the click, so the right address
    // still succeeds next.
    EXPECT_EQ(clicks.claim("https://example.net/", start + 10ms), NotClicked);
    EXPECT_EQ(clicks.claim("https://example.com/", start + 10ms), Clicked);
    EXPECT_EQ(clicks.claim("https://example.com/", start + 20ms), Unknown) << "a second time";

    clicks.noteClick("https://example.com/", start + 1s);
    EXPECT_EQ(clicks.claim("https://example.com/", start + 3s), Unknown) << "long after the click";
}

TEST(ClickedLinks, RefusesEveryAddressAfterAClickOnNoLink) {
    ClickedLinks clicks;
    clicks.noteClick("https://example.com/", start);
    // An empty address stands for a click on no link. It replaces the earlier click and cannot be
    // claimed itself.
    clicks.noteClick("", start + 10ms);
    EXPECT_EQ(clicks.claim("https://example.com/", start + 20ms), NotClicked);
    EXPECT_EQ(clicks.claim("", start + 20ms), NotClicked);
}

}  // namespace
}  // namespace markhaven::shell
