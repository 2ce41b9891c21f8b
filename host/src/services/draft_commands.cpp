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

using nlohmann::json;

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
