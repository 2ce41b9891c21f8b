#include "shell/print_file_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace markhaven::shell {
namespace {

TEST(PrintFileName, IsTheTitleWithWhatNoFileNameHoldsTakenOut) {
    // title, name
    const std::pair<std::string, std::string> cases[] = {
        {"三年二班 数学 期中 成绩报告", "三年二班 数学 期中 成绩报告"},
        {"3/2班 数学: 期中*", "3 2班 数学 期中"},
        {"a\\b\t\nc  d|e?\"<>", "a b c d e"},
        {"..hidden 成绩报告. ", "hidden 成绩报告"},
        {"", ""},
        {"/// ...", ""},
        {std::string("x\x7fy\x01z"), "x y z"},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(printFileName(title), name) << title;
    }
}

TEST(PrintFileName, ALongTitleIsCutAtAWholeCharacter) {
    std::string title;
    for (int i = 0; i < 100; ++i) {
        title += "班";  // three bytes each
    }
    const std::string name = printFileName(title);
    EXPECT_EQ(name.size(), 150U);
    EXPECT_EQ(name, title.substr(0, 150));
    const std::string shifted = printFileName("a" + title);
    EXPECT_EQ(shifted.size(), 148U);
    EXPECT_EQ(shifted, "a" + title.substr(0, 147));
}

}  // namespace
}  // namespace markhaven::shell
