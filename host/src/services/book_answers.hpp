#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/responder.hpp"
#include "services/commands.hpp"
#include "storage/term_book.hpp"

// How the term book's contents travel to the page, and back: the JSON of the
// draft's requests and of the book's own.
namespace markhaven::services {

// The records of pairs checked by draftProblem: [[number, score], …].
std::vector<storage::ScoreRecord> recordsOfPairs(const nlohmann::json& pairs);

// The scores of a draft that draftProblem found sound.
storage::TestScores scoresOfDraft(const nlohmann::json& draft);

// Records as the draft carries them: [[number, score], …].
nlohmann::json recordsJson(const std::vector<storage::ScoreRecord>& records);

// A full mark or excellence line: the number, or null when not set.
nlohmann::json markJson(const std::optional<double>& mark);

// A test as Book/tests lists it.
nlohmann::json testJson(const storage::TestSummary& test);

// A test's scores as a draft: { records, changedAt, exported, test }.
nlohmann::json draftJson(const storage::TestScores& scores,
                         const std::optional<storage::TestSummary>& test);

// What a load tells besides the scores: why drafts cannot be kept, what
// became of a book file that could not be opened, and the copies the start's
// mending kept aside.
struct StartNews {
    std::optional<std::string> notKept;
    std::optional<std::string> bookNotice;
    std::vector<RecoveredCopy> recovered;
};

// The load's answer: the draft, with `notKept`, `bookNotice` and `recovered`
// when there are such; null when there are no scores and nothing to tell.
nlohmann::json loadAnswer(const std::optional<storage::TestScores>& scores,
                          const std::optional<storage::TestSummary>& test, const StartNews& news);

// Runs `work` on a worker thread over the book and answers its JSON, or the
// book's failure. `work` may throw BadRequest-like refusals as a
// RefusedByBook, answered as they are. `then` runs on the window's thread
// before the answer.
struct RefusedByBook {
    std::string text;
};
void answerFromBook(Services& services, Responder& responder,
                    std::function<nlohmann::json(ProfileBook&)> work,
                    std::function<void()> then = {});

}  // namespace markhaven::services
