/*
 * Binds three requests whose handlers read the arguments on the calling thread and leave the file
 * work to `background`. Keep and discard take a change number from the store before their work is
 * queued; load takes none, as it changes nothing. The handlers hold `store` and `background` by
 * reference, so both must outlive them.
 */
#include "services/class_list_commands.hpp"

#include <memory>
#include <string>

#include "services/arguments.hpp"
#include "services/class_list.hpp"
#include "services/kept_file_commands.hpp"
#include "services/page_contracts.hpp"

namespace markhaven::services {

using nlohmann::json;

void bindClassListCommands(Binder& binder, ClassListStore& store, Background& background) {
    binder.bind(contracts::classListModule, contracts::keepClassListCommand,
                [&store, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {"list"});
                    const json& list = readObject(args, "list");
                    if (const auto problem = classListProblem(list)) {
                        throw BadRequest("the class list is not valid: " + *problem);
                    }
                    answerAfter(
                        background,
                        [&store, change = store.nextChange(), text = classListText(list)] {
                            return store.keep(change, text);
                        },
                        responder);
                });
    binder.bind(contracts::classListModule, contracts::loadClassListCommand,
                [&store, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {});
                    // std::function needs captures it can copy, so the responder is held through a
                    // shared pointer. The result is shared too: the work fills it and the
                    // follow-up reads it.
                    auto waiting = std::make_shared<Responder>(std::move(responder));
                    auto loaded = std::make_shared<ClassListStore::Loaded>();
                    // The work uses `store` by reference. With run, a ThreadedBackground waits for
                    // it on destruction, which runRead would not do.
                    background.run([&store, loaded] { *loaded = store.load(); },
                                   [waiting, loaded] {
                                       if (loaded->failure) {
                                           waiting->fail(std::move(*loaded->failure));
                                       } else {
                                           // When no file exists there is no failure and the list
                                           // is null, so the page is answered with null.
                                           waiting->succeed(loaded->list);
                                       }
                                   });
                });
    binder.bind(contracts::classListModule, contracts::discardClassListCommand,
                [&store, &background](const json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {});
                    answerAfter(
                        background,
                        [&store, change = store.nextChange()] { return store.remove(change); },
                        responder);
                });
}

}  // namespace markhaven::services
