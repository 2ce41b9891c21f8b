#include "services/kept_file_commands.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "protocol/arguments.hpp"

namespace markhaven::services {

void refuseArgumentsBeyond(const nlohmann::json& args,
                           std::initializer_list<std::string_view> taken) {
    for (const auto& member : args.items()) {
        if (std::ranges::find(taken, member.key()) == taken.end()) {
            throw BadRequest("unknown argument: " + member.key());
        }
    }
}

void answerAfter(Background& background, std::function<std::optional<std::string>()> change,
                 Responder& responder) {
    // Moved out of the caller's reference, which must not be used to answer afterwards.
    auto waiting = std::make_shared<Responder>(std::move(responder));
    // Filled by the first callback and read by the second, so the change must have finished before
    // the second runs.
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

}  // namespace markhaven::services
