#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/arguments.hpp"
#include "services/commands.hpp"
#include "services/draft.hpp"
#include "services/kept_file_commands.hpp"
#include "services/page_contracts.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// The load's answer with why drafts cannot be kept, where they cannot.
std::string withNotKept(std::string draftText, const std::optional<std::string>& notKept) {
    if (!notKept) {
        return draftText;
    }
    const std::string member = nlohmann::json(contracts::draftNotKeptMember).dump() + ":" +
                               nlohmann::json(*notKept).dump();
    if (draftText == "null") {
        nlohmann::json none;
        none[std::string(contracts::draftRecordsMember)] = nlohmann::json::array();
        none[std::string(contracts::draftChangedAtMember)] = 0;
        none[std::string(contracts::draftExportedMember)] = true;
        draftText = none.dump();
    }
    draftText.insert(draftText.size() - 1, "," + member);
    return draftText;
}

}  // namespace

// A draft of a whole school year is checked and written on a worker thread:
// the window's thread only sees that it is an object.
void keepDraftCommand(Services& services, json args, Responder& responder) {
    refuseArgumentsBeyond(args, {"draft"});
    readObject(args, "draft");
    struct Kept {
        std::optional<std::string> problem;
        std::optional<std::string> failure;
        bool unexported = false;
    };
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto kept = std::make_shared<Kept>();
    const std::uint64_t change = services.draftStore.nextChange();
    services.background.run(
        [&store = services.draftStore, change, args = std::move(args), kept] {
            const json& draft = args.at("draft");
            kept->problem = draftProblem(draft);
            if (kept->problem) {
                return;
            }
            kept->unexported = !draft.at(contracts::draftRecordsMember).empty() &&
                               !draft.at(contracts::draftExportedMember).get<bool>();
            kept->failure = store.keep(change, draftText(draft));
        },
        [waiting, kept, change, &status = services.draftStatus] {
            if (kept->problem) {
                waiting->fail("the draft is not valid: " + *kept->problem);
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

void loadDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto loaded = std::make_shared<DraftStore::Loaded>();
    services.background.runRead(
        [&store = services.draftStore, loaded, notKept = services.profileProblem] {
            *loaded = store.load();
            if (!loaded->failure) {
                loaded->draftText = withNotKept(std::move(loaded->draftText), notKept);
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
    answerAfter(
        services.background,
        [&store = services.draftStore, change] { return store.discard(change); }, responder);
}

void setAsideDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    answerAfter(
        services.background,
        [&store = services.draftStore, change = services.draftStore.nextChange()] {
            return store.keepAside(change);
        },
        responder);
}

}  // namespace markhaven::services
