#include "services/book_answers.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/page_contracts.hpp"

namespace markhaven::services {

using nlohmann::json;

namespace {

// The page's milliseconds are whole: written as the page wrote them.
json timeJson(double time) {
    const bool whole = std::trunc(time) == time && std::abs(time) < 9.0e15;
    return whole ? json(static_cast<std::int64_t>(time)) : json(time);
}

}  // namespace

std::vector<storage::ScoreRecord> recordsOfPairs(const json& pairs) {
    std::vector<storage::ScoreRecord> records;
    records.reserve(pairs.size());
    for (const json& pair : pairs) {
        records.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
    return records;
}

storage::TestScores scoresOfDraft(const json& draft) {
    return {recordsOfPairs(draft.at(contracts::draftRecordsMember)),
            draft.at(contracts::draftChangedAtMember).get<double>(),
            draft.at(contracts::draftExportedMember).get<bool>()};
}

json recordsJson(const std::vector<storage::ScoreRecord>& records) {
    json pairs = json::array();
    for (const storage::ScoreRecord& record : records) {
        pairs.push_back({record.number, record.score});
    }
    return pairs;
}

json markJson(const std::optional<double>& mark) {
    return mark ? json(*mark) : json(nullptr);
}

json testJson(const storage::TestSummary& test) {
    return {{"id", test.id},
            {"classId", test.classId},
            {"subject", test.heading.subject},
            {"name", test.heading.name},
            {"date", test.heading.date},
            {"fullMark", markJson(test.heading.fullMark)},
            {"excellentLine", markJson(test.heading.excellentLine)},
            {"exported", test.exported},
            {"count", test.count},
            {"changedAt", timeJson(test.changedAt)}};
}

json draftJson(const storage::TestScores& scores, const std::optional<storage::TestSummary>& test) {
    json answer;
    answer[std::string(contracts::draftRecordsMember)] = recordsJson(scores.records);
    answer[std::string(contracts::draftChangedAtMember)] = timeJson(scores.changedAt);
    answer[std::string(contracts::draftExportedMember)] = scores.records.empty() || scores.exported;
    if (test) {
        answer[std::string(contracts::draftTestMember)] = testJson(*test);
    }
    return answer;
}

json loadAnswer(const std::optional<storage::TestScores>& scores,
                const std::optional<storage::TestSummary>& test, const StartNews& news) {
    const bool none = !scores || scores->records.empty();
    if (none && !news.notKept && !news.bookNotice && news.recovered.empty()) {
        return nullptr;
    }
    json answer = draftJson(scores.value_or(storage::TestScores{}), test);
    if (news.notKept) {
        answer[std::string(contracts::draftNotKeptMember)] = *news.notKept;
    }
    if (news.bookNotice) {
        answer[std::string(contracts::draftBookNoticeMember)] = *news.bookNotice;
    }
    if (!news.recovered.empty()) {
        json copies = json::array();
        // A path in a legacy encoding is shown with its bad bytes replaced
        // rather than failing the whole load.
        const auto shown = [](const std::string& path) {
            return json::parse(json(path).dump(-1, ' ', false, json::error_handler_t::replace));
        };
        for (const auto& [path, copy] : news.recovered) {
            copies.push_back({{"path", shown(path)}, {"copy", shown(copy)}});
        }
        answer[std::string(contracts::draftRecoveredMember)] = std::move(copies);
    }
    return answer;
}

void answerFromBook(Services& services, Responder& responder,
                    std::function<json(ProfileBook&)> work, std::function<void()> then) {
    // (The JSON library's move is noexcept, though its invariant check inside
    // is not marked so.)
    struct Answer {  // NOLINT(bugprone-exception-escape)
        json result;
        std::optional<std::string> failure;
    };
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto answer = std::make_shared<Answer>();
    services.background.run(
        [&book = services.book, work = std::move(work), answer] {
            try {
                answer->result = work(book);
            } catch (const RefusedByBook& refused) {
                answer->failure = refused.text;
            } catch (const storage::BookError& error) {
                answer->failure = "the term book failed: " + error.problem().detail;
            }
        },
        [waiting, answer, then = std::move(then)] {
            if (then) {
                then();
            }
            if (answer->failure) {
                waiting->fail(std::move(*answer->failure));
            } else {
                waiting->succeed(answer->result);
            }
        });
}

}  // namespace markhaven::services
