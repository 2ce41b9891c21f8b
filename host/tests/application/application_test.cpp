#include "application/application.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace markhaven::application {
namespace {

// The page holds the scores, so its count decides even against a draft status
// that has not caught up; only a page that did not answer leaves it to the draft.
TEST(AskBeforeClosing, ThePageCountDecidesAndTheDraftOnlyWhenThePageIsSilent) {
    struct Case {
        std::optional<double> pageUnexported;
        bool draftUnexported;
        bool asks;
    };
    const Case cases[] = {
        {3, false, true},  // typed a moment ago: the draft has not heard yet
        {0, true, false},  // exported a moment ago
        {0, false, false},
        {std::nullopt, true, true},  // no score page, or a crashed web process
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(askBeforeClosing(c.pageUnexported, c.draftUnexported), c.asks)
            << c.pageUnexported.value_or(-1) << " " << c.draftUnexported;
    }
}

}  // namespace
}  // namespace markhaven::application
