#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/arguments.hpp"
#include "services/commands.hpp"
#include "services/draft.hpp"
#include "services/kept_file_commands.hpp"
#include "services/page_contracts.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// How long a load waits for the start's mending to tell what it kept aside.
constexpr std::chrono::milliseconds kMendingWait{2000};

// The load's answer with why drafts cannot be kept, where they cannot, and
// the copies the start's mending kept aside, where it kept any. With either,
// the answer is a draft even when none is stored.
std::string withStartNews(std::string draftText, const std::optional<std::string>& notKept,
                          const std::vector<RecoveredCopy>& recovered) {
    std::string members;
    if (notKept) {
        members += "," + nlohmann::json(contracts::draftNotKeptMember).dump() + ":" +
                   nlohmann::json(*notKept).dump();
    }
    if (!recovered.empty()) {
        json copies = json::array();
        for (const auto& [path, copy] : recovered) {
            copies.push_back({{"path", path}, {"copy", copy}});
        }
        members += "," + nlohmann::json(contracts::draftRecoveredMember).dump() + ":" +
                   copies.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    if (members.empty()) {
        return draftText;
    }
    if (draftText == "null") {
        nlohmann::json none;
        none[std::string(contracts::draftRecordsMember)] = nlohmann::json::array();
        none[std::string(contracts::draftChangedAtMember)] = 0;
        none[std::string(contracts::draftExportedMember)] = true;
        draftText = none.dump();
    }
    draftText.insert(draftText.size() - 1, members);
    return draftText;
}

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
std::vector<DraftSplice> readSplices(const json& args) {
    const json& changes = readArray(args, "changes");
    std::vector<DraftSplice> splices;
    splices.reserve(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const json& change = changes[i];
        if (!change.is_array() || change.size() != 3 || !change[0].is_number_unsigned() ||
            !change[1].is_number_unsigned() || !change[2].is_array()) {
            throw BadRequest("argument changes[" + std::to_string(i) +
                             "] must be [at, removed, [[number, score], …]]");
        }
        splices.push_back({change[0].get<std::size_t>(), change[1].get<std::size_t>(), change[2]});
    }
    return splices;
}

// What keeps the changes from making a draft: the pairs each brings, with the
// request's changedAt and exported, must be a draft's.
std::optional<std::string> changesProblem(json draft, const std::vector<DraftSplice>& splices) {
    const std::string records(contracts::draftRecordsMember);
    draft[records] = json::array();
    if (auto problem = draftProblem(draft)) {
        return problem;
    }
    for (std::size_t i = 0; i < splices.size(); ++i) {
        draft[records] = splices[i].inserted;
        if (auto problem = draftProblem(draft)) {
            return "change " + std::to_string(i) + ": " + *problem;
        }
    }
    return std::nullopt;
}

// Makes a draft and writes it on a worker thread, then answers. `make` runs on
// the worker with the keep's change number: it fills in the draft, or answers
// why the request makes none.
template <typename MakeDraft>
void keepOnWorker(Services& services, Responder& responder, MakeDraft make) {
    struct Kept {
        std::optional<std::string> refused;
        std::optional<std::string> failure;
        bool unexported = false;
    };
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto kept = std::make_shared<Kept>();
    const std::uint64_t change = services.draftStore.nextChange();
    services.background.run(
        [&store = services.draftStore, change, make = std::move(make), kept]() mutable {
            json draft;
            kept->refused = make(change, draft);
            if (kept->refused) {
                return;
            }
            kept->unexported = !draft.at(contracts::draftRecordsMember).empty() &&
                               !draft.at(contracts::draftExportedMember).get<bool>();
            kept->failure = store.keep(change, draftText(draft));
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

}  // namespace

// A draft of a whole school year is checked and written on a worker thread:
// the window's thread only sees that it is an object.
void keepDraftCommand(Services& services, json args, Responder& responder) {
    refuseArgumentsBeyond(args, {"draft"});
    readObject(args, "draft");
    keepOnWorker(services, responder,
                 [lastKept = services.keptDraft, args = std::move(args)](
                     std::uint64_t change, json& draft) mutable -> std::optional<std::string> {
                     draft = std::move(args.at("draft"));
                     if (auto problem = draftProblem(draft)) {
                         return "the draft is not valid: " + *problem;
                     }
                     lastKept->kept(change, draft.at(contracts::draftRecordsMember));
                     return std::nullopt;
                 });
}

// What changed since the draft kept last, in place of the whole list: the
// host applies it to the records it holds and writes the whole draft, as a
// keep does. Changes that do not follow the draft kept last fail, and the page
// keeps the whole draft instead.
void changeDraftCommand(Services& services, json args, Responder& responder) {
    refuseArgumentsBeyond(args, {"version", "changes", "changedAt", "exported"});
    const std::uint64_t version = readVersion(args);
    std::vector<DraftSplice> splices = readSplices(args);
    args.erase("version");
    args.erase("changes");
    keepOnWorker(services, responder,
                 [lastKept = services.keptDraft, version, splices = std::move(splices),
                  members = std::move(args)](std::uint64_t change,
                                             json& draft) mutable -> std::optional<std::string> {
                     if (auto problem = changesProblem(members, splices)) {
                         return "the draft is not valid: " + *problem;
                     }
                     KeptDraft::Applied applied = lastKept->apply(change, version, splices);
                     if (!applied.records) {
                         return std::move(applied.failure);
                     }
                     draft = std::move(members);
                     draft[std::string(contracts::draftRecordsMember)] =
                         std::move(*applied.records);
                     return std::nullopt;
                 });
}

void loadDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto loaded = std::make_shared<DraftStore::Loaded>();
    services.background.runRead(
        [&store = services.draftStore, loaded, notKept = services.profileProblem,
         recovered = services.recovered] {
            *loaded = store.load();
            if (!loaded->failure) {
                loaded->draftText = withStartNews(std::move(loaded->draftText), notKept,
                                                  recovered->take(kMendingWait));
            }
        },
        [waiting, loaded] {
            if (loaded->failure) {
                waiting->fail(std::move(*loaded->failure));
            } else {
                waiting->succeedWithJson(std::move(loaded->draftText));
            }
        });
}

void discardDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    const std::uint64_t change = services.draftStore.nextChange();
    services.draftStatus.discarded(change);
    services.keptDraft->forget(change);
    answerAfter(
        services.background,
        [&store = services.draftStore, change] { return store.discard(change); }, responder);
}

void setAsideDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    const std::uint64_t change = services.draftStore.nextChange();
    services.keptDraft->forget(change);
    answerAfter(
        services.background,
        [&store = services.draftStore, change] { return store.keepAside(change); }, responder);
}

}  // namespace markhaven::services
