#include "services/book_answers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "contracts/page_contracts.hpp"
#include "storage/platform_files.hpp"

namespace markhaven::services {

using nlohmann::json;

namespace {

// The page's milliseconds are whole: written as the page wrote them.
json timeJson(double time) {
    const bool whole = std::trunc(time) == time && std::abs(time) < 9.0e15;
    return whole ? json(static_cast<std::int64_t>(time)) : json(time);
}

struct UnopenedBookWords {
    storage::BookProblem::Kind kind;
    std::string_view words;
};

// What the teacher is told of each kind of book file that cannot be opened.
constexpr std::array kUnopenedBookWords = {
    UnopenedBookWords{storage::BookProblem::Kind::NotAFile,
                      "成绩册的位置上不是普通文件，或文件大得不像成绩册"},
    UnopenedBookWords{storage::BookProblem::Kind::NotABook, "成绩册文件已损坏，或不是成绩册"},
    UnopenedBookWords{storage::BookProblem::Kind::Newer,
                      "成绩册由更新版本的 Markhaven 写成，这一版打不开"},
    UnopenedBookWords{storage::BookProblem::Kind::Locked, "成绩册正被另一个程序占用"},
    UnopenedBookWords{storage::BookProblem::Kind::ReadOnly, "成绩册文件不能写入"},
    UnopenedBookWords{storage::BookProblem::Kind::Other, "成绩册打不开"},
};

std::string_view unopenedBookWords(storage::BookProblem::Kind kind) {
    return std::ranges::find(kUnopenedBookWords, kind, &UnopenedBookWords::kind)->words;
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

std::string notKeptText(const NotKept& notKept) {
    switch (notKept.reason) {
        case NotKept::Reason::ProfileUnusable:
            return notKept.detail;
        case NotKept::Reason::FolderNotMade:
            return "the book could not be kept: " + notKept.detail + ": " +
                   storage::describe(*notKept.problem);
        case NotKept::Reason::BookUnopened:
            break;
    }
    return "the book could not be opened: " + notKept.detail;
}

std::string bookNoticeText(const BookNotice& notice) {
    std::string text;
    if (notice.unopened) {
        text = std::string(unopenedBookWords(*notice.unopened)) +
               (notice.setAsideAs
                    ? "。它已原样另存为 " + *notice.setAsideAs + "，现在使用一本新的成绩册。"
                    : "。它留在原处没有改动；这次录入的成绩不会保存。");
        if (notice.freshUnopened) {
            text += "新的成绩册也打不开，这次录入的成绩不会保存。";
        }
    }
    if (notice.importFailed) {
        text += "旧的草稿没能转入成绩册（" + *notice.importFailed + "），原文件留在原处。";
    }
    if (!notice.unreadable.empty()) {
        std::string names;
        for (const std::string& name : notice.unreadable) {
            names += (names.empty() ? "" : "、") + name;
        }
        text += "旧的草稿文件 " + names + " 读不出来，没有转入成绩册，留在原处。";
    }
    return text;
}

json loadAnswer(const std::optional<storage::TestScores>& scores,
                const std::optional<storage::TestSummary>& test, const StartNews& news) {
    const bool none = !scores || scores->records.empty();
    if (none && !news.notKept && !news.bookNotice && news.recovered.empty()) {
        return nullptr;
    }
    json answer = draftJson(scores.value_or(storage::TestScores{}), test);
    if (news.notKept) {
        answer[std::string(contracts::draftNotKeptMember)] = notKeptText(*news.notKept);
    }
    if (news.bookNotice) {
        answer[std::string(contracts::draftBookNoticeMember)] = bookNoticeText(*news.bookNotice);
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

void answerFromBook(Services& services, protocol::Responder& responder,
                    std::function<json(ProfileBook&)> work, std::function<void()> then) {
    // (The JSON library's move is noexcept, though its invariant check inside
    // is not marked so.)
    struct Answer {  // NOLINT(bugprone-exception-escape)
        json result;
        std::optional<std::string> failure;
    };
    auto waiting = std::make_shared<protocol::Responder>(std::move(responder));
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
