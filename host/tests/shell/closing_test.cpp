#include "shell/closing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace markhaven::shell {
namespace {

// One thing that happens as the window closes, and the step it must lead to.
struct Event {
    enum Kind { Request, Answer, TimeUp, StaleTimeUp, Teacher, Exported } kind;
    std::optional<double> count = std::nullopt;
    CloseAnswer answer = CloseAnswer::GoBack;
    bool exported = false;
    CloseStep step = CloseStep::Nothing;
};

CloseStep happen(Closing& closing, const Event& event) {
    switch (event.kind) {
        case Event::Request:
            return closing.requested(true);
        case Event::Answer:
            return closing.pageAnswered(event.count);
        case Event::TimeUp:
            return closing.pageTookTooLong(closing.asked());
        case Event::StaleTimeUp:
            return closing.pageTookTooLong(closing.asked() - 1);
        case Event::Teacher:
            return closing.teacherAnswered(event.answer);
        case Event::Exported:
            return closing.exportFinished(event.exported);
    }
    return CloseStep::Nothing;
}

Event request(CloseStep step) {
    return {Event::Request, std::nullopt, CloseAnswer::GoBack, false, step};
}
Event answer(std::optional<double> count, CloseStep step) {
    return {Event::Answer, count, CloseAnswer::GoBack, false, step};
}
Event timeUp(CloseStep step) {
    return {Event::TimeUp, std::nullopt, CloseAnswer::GoBack, false, step};
}
Event staleTimeUp(CloseStep step) {
    return {Event::StaleTimeUp, std::nullopt, CloseAnswer::GoBack, false, step};
}
Event teacher(CloseAnswer said, CloseStep step) {
    return {Event::Teacher, std::nullopt, said, false, step};
}
Event exportEnded(bool exported, CloseStep step) {
    return {Event::Exported, std::nullopt, CloseAnswer::GoBack, exported, step};
}

// The application's question: ask when the page counts unexported scores, or
// when it did not answer.
bool askWhenUnexported(std::optional<double> count) {
    return !count || *count > 0;
}

TEST(Closing, AsksThePageThenTheTeacherDropsLateAnswersAndWaitsForWhatIsUnderWay) {
    const struct {
        const char* what;
        std::vector<Event> events;
    } cases[] = {
        {"nothing unexported closes at once",
         {request(CloseStep::AskPage), answer(0, CloseStep::Close)}},
        {"unexported scores ask the teacher, who closes anyway",
         {request(CloseStep::AskPage), answer(3, CloseStep::AskTeacher),
          teacher(CloseAnswer::CloseAnyway, CloseStep::Close)}},
        {"a silent page is decided without its count, and its late answer dropped",
         {request(CloseStep::AskPage), timeUp(CloseStep::AskTeacher),
          answer(0, CloseStep::Nothing)}},
        {"an answer in time stops the timer's decision",
         {request(CloseStep::AskPage), answer(2, CloseStep::AskTeacher),
          timeUp(CloseStep::Nothing)}},
        {"requests while one is under way wait for it",
         {request(CloseStep::AskPage), request(CloseStep::Nothing),
          answer(1, CloseStep::AskTeacher), request(CloseStep::Nothing)}},
        {"going back lets the next request ask again, and an old timer is not taken",
         {request(CloseStep::AskPage), answer(1, CloseStep::AskTeacher),
          teacher(CloseAnswer::GoBack, CloseStep::Nothing), request(CloseStep::AskPage),
          staleTimeUp(CloseStep::Nothing), answer(1, CloseStep::AskTeacher)}},
        {"an export that fails leaves the window open; the next one closes it",
         {request(CloseStep::AskPage), answer(1, CloseStep::AskTeacher),
          teacher(CloseAnswer::Export, CloseStep::ExportOnPage), request(CloseStep::Nothing),
          exportEnded(false, CloseStep::Nothing), request(CloseStep::AskPage),
          answer(1, CloseStep::AskTeacher), teacher(CloseAnswer::Export, CloseStep::ExportOnPage),
          exportEnded(true, CloseStep::Close)}},
    };
    for (const auto& [what, events] : cases) {
        Closing closing;
        closing.setQuestion(askWhenUnexported);
        for (std::size_t at = 0; at < events.size(); ++at) {
            EXPECT_EQ(happen(closing, events[at]), events[at].step) << what << ", step " << at;
        }
    }
}

TEST(Closing, ClosesAtOnceWithoutAQuestionOrAPageAndStopsWaitingAsTheSessionEnds) {
    Closing unasked;
    EXPECT_EQ(unasked.requested(true), CloseStep::Close);

    Closing closing;
    closing.setQuestion(askWhenUnexported);
    EXPECT_EQ(closing.requested(false), CloseStep::Close) << "no page to ask";
    EXPECT_EQ(closing.requested(true), CloseStep::AskPage);
    closing.stopWaiting();
    EXPECT_EQ(closing.pageAnswered(5), CloseStep::Nothing);
    EXPECT_EQ(closing.pageTookTooLong(closing.asked()), CloseStep::Nothing);
}

}  // namespace
}  // namespace markhaven::shell
