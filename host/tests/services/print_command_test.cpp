#include "services/print_command.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "held_print_dialog.hpp"
#include "inline_background.hpp"
#include "protocol/dispatcher.hpp"

namespace markhaven::services {
namespace {

class PrintCommandTest : public testing::Test {
  protected:
    PrintCommandTest() { bindPrintCommand(dispatcher_, dialog_); }

    // `args` is pasted into the request as it stands, so it must itself be valid JSON.
    void send(const std::string& args) {
        dispatcher_.dispatch(R"({"module":"Print","command":"showDialog","args":)" + args + "}",
                             Responder([this](Reply reply) { replies_.push_back(reply); }));
    }

    // First, so it is gone last: a dialog still open at the end answers its
    // request as it goes.
    std::vector<Reply> replies_;
    HeldPrintDialog dialog_;
    InlineBackground background_;
    Dispatcher dispatcher_{background_};
};

TEST_F(PrintCommandTest, AnswersHowTheDialogEnded) {
    // An error text outweighs the flag: the last outcome has true as its flag, yet its reply is a
    // failure.
    const struct {
        PrintDialog::Outcome outcome;
        bool succeeded;
        std::string answer;
    } cases[] = {
        {{true, std::nullopt}, true, "true"},
        {{false, std::nullopt}, true, "false"},
        {{true, "no space left on device"}, false, "printing failed: no space left on device"},
    };
    for (const auto& [outcome, succeeded, answer] : cases) {
        replies_.clear();
        send("{}");
        ASSERT_EQ(dialog_.open.size(), 1u);
        EXPECT_TRUE(replies_.empty()) << "answered before the dialog closed";
        auto closed = std::move(dialog_.open.back());
        // Emptied so that the next round again finds exactly one open dialog.
        dialog_.open.clear();
        closed(outcome);
        ASSERT_EQ(replies_.size(), 1u);
        EXPECT_EQ(replies_[0].succeeded, succeeded) << answer;
        EXPECT_EQ(replies_[0].text, answer);
    }
}

TEST_F(PrintCommandTest, OneDialogAtATimeAndNoArguments) {
    // This request must be refused before a dialog opens; otherwise the first plain request below
    // would be told that one is already open.
    send(R"({"path":"/tmp/x.pdf"})");
    ASSERT_EQ(replies_.size(), 1u);
    EXPECT_EQ(replies_[0].text, "unknown argument: path");
    send("{}");
    send("{}");
    ASSERT_EQ(replies_.size(), 2u);
    EXPECT_EQ(replies_[1].text, "the print dialog is already open");
    EXPECT_EQ(dialog_.open.size(), 1u);
    // Calling the callback does not take it out of `open`, so the next dialog makes the size 2,
    // not 1.
    dialog_.open[0]({false, std::nullopt});
    send("{}");
    EXPECT_EQ(dialog_.open.size(), 2u) << "a closed dialog may be opened again";
}

TEST_F(PrintCommandTest, TheTitleNamesThePrintAndMustBeText) {
    send(R"({"title":"三年二班 成绩报告"})");
    send(R"({"title":7})");
    dialog_.open.at(0)({false, std::nullopt});
    send("{}");
    EXPECT_EQ(dialog_.titles, (std::vector<std::string>{"三年二班 成绩报告", ""}));
    ASSERT_EQ(replies_.size(), 2u);
    EXPECT_FALSE(replies_[0].succeeded);
    EXPECT_EQ(replies_[0].text, "argument title must be text");
}

}  // namespace
}  // namespace markhaven::services
