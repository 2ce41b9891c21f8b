#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "shell/shell.hpp"

namespace markhaven::shell {

// The question asked before the window closes on unexported scores, the same
// on every platform.
inline constexpr std::string_view kCloseQuestion = "还有成绩没有导出";
inline constexpr std::string_view kCloseExplanation =
    "关闭前要先导出吗？未导出的成绩仍保存在草稿中，下次打开登分页时可以恢复。";

enum class CloseAnswer { Export, CloseAnyway, GoBack };

struct CloseAnswerButton {
    std::string_view label;
    CloseAnswer answer;
};

// In the order shown. Going back is the default, the safe answer for an Enter
// pressed out of habit; Escape and the dialog's own close button go back too.
inline constexpr CloseAnswerButton kCloseAnswerButtons[] = {
    {"导出…", CloseAnswer::Export},
    {"直接关闭", CloseAnswer::CloseAnyway},
    {"返回", CloseAnswer::GoBack},
};

// A page busy for longer than this is taken as one that will not answer.
inline constexpr std::chrono::milliseconds kPageAnswerTime{1000};

// What the shell does next as the window closes.
enum class CloseStep {
    Nothing,
    // Destroy the window.
    Close,
    // Ask the page for its count of unexported scores, and decide without it
    // once kPageAnswerTime has passed (pageTookTooLong with `asked()`).
    AskPage,
    // Show the question.
    AskTeacher,
    // Run the page's export before closing; it reports whether it exported.
    ExportOnPage,
};

// The rule of closing: the page holds the scores, so it is asked how many are
// unexported; its answer, or the lack of one in time, goes to the
// application's question; a late answer is dropped; and while the page is
// asked, the question shown or the export under way, another close request
// waits for it rather than asking again.
class Closing {
  public:
    // Without a question the window closes at once.
    void setQuestion(CloseQuestion question) { question_ = std::move(question); }

    // The user asked to close the window; `pageShown` tells whether there is a
    // page to ask.
    CloseStep requested(bool pageShown);
    // The number of the count awaited, for the timer of that ask.
    unsigned asked() const { return asked_; }
    // The page's count (nothing when it had none to give), for the ask awaited.
    CloseStep pageAnswered(std::optional<double> unexported);
    // The time for the ask numbered `asked` is up.
    CloseStep pageTookTooLong(unsigned asked);
    CloseStep teacherAnswered(CloseAnswer answer);
    CloseStep exportFinished(bool exported);
    // The session ends: the count awaited is no longer waited for.
    void stopWaiting() { awaited_ = 0; }

  private:
    CloseStep decide(std::optional<double> unexported);

    CloseQuestion question_;
    bool asking_ = false;
    // Numbers each ask; the one awaited, 0 for none.
    unsigned asked_ = 0;
    unsigned awaited_ = 0;
};

}  // namespace markhaven::shell
