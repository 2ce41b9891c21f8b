#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/book_answers.hpp"
#include "services/commands.hpp"
#include "services/kept_file_commands.hpp"
#include "storage/draft.hpp"

// The draft's requests, served by the term book for the test the score page
// shows: each keep or change is committed before it is answered.
namespace markhaven::services {
namespace {

using nlohmann::json;

// How long a load waits for the start's mending to tell what it kept aside.
constexpr std::chrono::milliseconds kMendingWait{2000};

std::uint64_t readVersion(const json& args) {
    const auto version = args.find("version");
    if (version == args.end() || version->is_null()) {
        throw BadRequest("missing argument: version");
    }
    if (!version->is_number_unsigned() || version->get<std::uint64_t>() == 0) {
        throw BadRequest("argument version must be a whole number from 1");
    }
    return version->get<std::uint64_t>();
}

// Each change is [at, removed, [[number, score], …]]; the pairs are checked
// with the draft's own rules on the worker.
std::vector<storage::RecordSplice> readSplices(const json& args, json& insertedPairs) {
    const json& changes = readArray(args, "changes");
    std::vector<storage::RecordSplice> splices;
    splices.reserve(changes.size());
    insertedPairs = json::array();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const json& change = changes[i];
        if (!change.is_array() || change.size() != 3 || !change[0].is_number_unsigned() ||
            !change[1].is_number_unsigned() || !change[2].is_array()) {
            throw BadRequest("argument changes[" + std::to_string(i) +
                             "] must be [at, removed, [[number, score], …]]");
        }
        splices.push_back({change[0].get<std::size_t>(), change[1].get<std::size_t>(), {}});
        insertedPairs.push_back(change[2]);
    }
    return splices;
}

// What keeps the changes from making a draft: the pairs each brings, with the
// request's changedAt and exported, must be a draft's.
std::optional<std::string> changesProblem(json draft, const json& insertedPairs) {
    const std::string records(contracts::draftRecordsMember);
    draft[records] = json::array();
    if (auto problem = draftProblem(draft)) {
        return problem;
    }
    for (std::size_t i = 0; i < insertedPairs.size(); ++i) {
        draft[records] = insertedPairs[i];
        if (auto problem = draftProblem(draft)) {
            return "change " + std::to_string(i) + ": " + *problem;
        }
    }
    return std::nullopt;
}

// Checks and commits a change on a worker thread, then answers. `make` runs
// on the worker with the change's number: it answers why the request makes no
// change, or nothing once the book has it; `unexported` says what it left.
template <typename MakeChange>
void keepOnWorker(Services& services, Responder& responder, MakeChange make) {
    struct Kept {
        std::optional<std::string> refused;
        std::optional<std::string> failure;
        bool unexported = false;
    };
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto kept = std::make_shared<Kept>();
    const std::uint64_t change = services.book.nextChange();
    services.background.run(
        [&book = services.book, change, make = std::move(make), kept]() mutable {
            if (const auto notKept = book.notKept()) {
                kept->failure = "the draft could not be kept: " + *notKept;
                kept->unexported = true;
                return;
            }
            try {
                kept->refused = make(book.book(), change, kept->unexported);
            } catch (const storage::BookError& error) {
                kept->failure = "the draft could not be kept: " + error.problem().detail;
                kept->unexported = true;
            }
        },
        [waiting, kept, change, &status = services.draftStatus] {
            if (kept->refused) {
                waiting->fail(std::move(*kept->refused));
                return;
            }
            status.kept(change, !kept->unexported, kept->unexported);
            if (kept->failure) {
                waiting->fail(std::move(*kept->failure));
            } else {
                waiting->succeed(nullptr);
            }
        });
}

// A draft of a whole school year is checked and committed on a worker
// thread: the window's thread only sees that it is an object.
void keepDraftCommand(Services& services, json args, Responder& responder) {
    refuseArgumentsBeyond(args, {"draft"});
    readObject(args, "draft");
    keepOnWorker(services, responder,
                 [args = std::move(args)](storage::TermBook& book, std::uint64_t change,
                                          bool& unexported) -> std::optional<std::string> {
                     const json& draft = args.at("draft");
                     if (auto problem = draftProblem(draft)) {
                         return "the draft is not valid: " + *problem;
                     }
                     const storage::TestScores scores = scoresOfDraft(draft);
                     book.keep(change, scores);
                     unexported = !scores.records.empty() && !scores.exported;
                     return std::nullopt;
                 });
}

// What changed since the draft kept last, in place of the whole list: the
// book applies it to the rows it holds. Changes that do not follow the draft
// kept last fail, and the page keeps the whole draft instead.
void changeDraftCommand(Services& services, json args, Responder& responder) {
    refuseArgumentsBeyond(args, {"version", "changes", "changedAt", "exported"});
    const std::uint64_t version = readVersion(args);
    json insertedPairs;
    std::vector<storage::RecordSplice> splices = readSplices(args, insertedPairs);
    args.erase("version");
    args.erase("changes");
    keepOnWorker(
        services, responder,
        [version, splices = std::move(splices), insertedPairs = std::move(insertedPairs),
         members = std::move(args)](storage::TermBook& book, std::uint64_t change,
                                    bool& unexported) mutable -> std::optional<std::string> {
            if (auto problem = changesProblem(members, insertedPairs)) {
                return "the draft is not valid: " + *problem;
            }
            for (std::size_t i = 0; i < splices.size(); ++i) {
                splices[i].inserted = recordsOfPairs(insertedPairs[i]);
            }
            const bool exported = members.at(contracts::draftExportedMember).get<bool>();
            if (auto refused = book.apply(change, version, splices,
                                          members.at(contracts::draftChangedAtMember).get<double>(),
                                          exported)) {
                return refused;
            }
            unexported = book.unexported();
            return std::nullopt;
        });
}

void loadDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    answerFromBook(services, responder, [recovered = services.recovered](ProfileBook& profile) {
        const storage::TermBook::Offer offer = profile.book().load();
        return loadAnswer(offer.scores, offer.test,
                          {.notKept = profile.notKept(),
                           .bookNotice = profile.takeNotice(),
                           .recovered = recovered->take(kMendingWait)});
    });
}

void discardDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    const std::uint64_t change = services.book.nextChange();
    services.draftStatus.discarded(change);
    answerAfter(
        services.background,
        [&book = services.book, change]() -> std::optional<std::string> {
            try {
                book.book().discard(change);
            } catch (const storage::BookError& error) {
                return "the draft could not be removed: " + error.problem().detail;
            }
            return std::nullopt;
        },
        responder);
}

void setAsideDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    const std::uint64_t change = services.book.nextChange();
    answerAfter(
        services.background,
        [&book = services.book, change]() -> std::optional<std::string> {
            try {
                book.book().setAside(change);
            } catch (const storage::BookError& error) {
                return "the draft could not be kept aside: " + error.problem().detail;
            }
            return std::nullopt;
        },
        responder);
}

}  // namespace

void bindDraftCommands(Binder& binder, Services& services) {
    bindModule(binder, services, contracts::draftModule,
               {{contracts::keepDraftCommand, keepDraftCommand},
                {contracts::changeDraftCommand, changeDraftCommand},
                {contracts::loadDraftCommand, loadDraftCommand},
                {contracts::discardDraftCommand, discardDraftCommand},
                {contracts::setAsideDraftCommand, setAsideDraftCommand}});
}

}  // namespace markhaven::services
