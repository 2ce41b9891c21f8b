#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/arguments.hpp"
#include "services/commands.hpp"
#include "services/draft.hpp"
#include "services/page_contracts.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// A path or any other steer is refused, never silently ignored.
void refuseArgumentsBeyond(const json& args, std::initializer_list<std::string_view> taken) {
    for (const auto& member : args.items()) {
        if (std::ranges::find(taken, member.key()) == taken.end()) {
            throw BadRequest("unknown argument: " + member.key());
        }
    }
}

// Runs `change` on a worker thread and answers null, or its failure text.
void answerAfter(Background& background, std::function<std::optional<std::string>()> change,
                 Responder& responder) {
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto failure = std::make_shared<std::optional<std::string>>();
    background.run([change = std::move(change), failure] { *failure = change(); },
                   [waiting, failure] {
                       if (*failure) {
                           waiting->fail(std::move(**failure));
                       } else {
                           waiting->succeed(nullptr);
                       }
                   });
}

}  // namespace

void keepDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"draft"});
    const json& draft = readObject(args, "draft");
    if (const auto problem = draftProblem(draft)) {
        throw BadRequest("the draft is not valid: " + *problem);
    }
    services.draftStatus.kept(draft.at(contracts::draftExportedMember).get<bool>(),
                              !draft.at(contracts::draftRecordsMember).empty());
    answerAfter(
        services.background,
        [&store = services.draftStore, change = services.draftStore.nextChange(),
         text = draftText(draft)] { return store.keep(change, text); },
        responder);
}

void loadDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto loaded = std::make_shared<DraftStore::Loaded>();
    services.background.run([&store = services.draftStore, loaded] { *loaded = store.load(); },
                            [waiting, loaded] {
                                if (loaded->failure) {
                                    waiting->fail(std::move(*loaded->failure));
                                } else {
                                    waiting->succeed(loaded->draft);
                                }
                            });
}

void discardDraftCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    services.draftStatus.discarded();
    answerAfter(
        services.background,
        [&store = services.draftStore, change = services.draftStore.nextChange()] {
            return store.discard(change);
        },
        responder);
}

}  // namespace markhaven::services
