#include "application/application.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace markhaven::application {
namespace {

// The page holds the scores, so its count decides even against a draft status
// that has not caught up; only a page that did not answer leaves it to the draft.
TEST(AskBeforeClosing, ThePageCountDecidesTheDraftOnlyWhenThePageIsSilentAndAKeptAsideDraftAlways) {
    struct Case {
        std::optional<double> pageUnexported;
        bool draftUnexported;
        bool keptAside;
        bool asks;
    };
    const Case cases[] = {
        {3, false, false, true},  // typed a moment ago: the draft has not heard yet
        {0, true, false, false},  // exported a moment ago
        {0, false, false, false},
        {std::nullopt, true, false, true},  // no score page, or a crashed web process
        {std::nullopt, false, false, false},
        {0, false, true, true},  // typed scores replaced by an opened file's (替换)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(askBeforeClosing(c.pageUnexported, c.draftUnexported, c.keptAside), c.asks)
            << c.pageUnexported.value_or(-1) << " " << c.draftUnexported;
    }
}

}  // namespace
}  // namespace markhaven::application
