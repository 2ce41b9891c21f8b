/*
 * Tells the page whether the profile is usable, from the problem recorded in `services`.
 */
#include "services/arguments.hpp"
#include "services/commands.hpp"
#include "services/page_contracts.hpp"

namespace markhaven::services {

void profileStateCommand(Services& services, nlohmann::json args, Responder& responder) {
    refuseArgumentsBeyond(args, {});
    nlohmann::json state;
    state[std::string(contracts::profileUsableMember)] = !services.profileProblem;
    // A default-constructed json is null, so the member is present even without a problem.
    state[std::string(contracts::profileProblemMember)] =
        services.profileProblem ? nlohmann::json(*services.profileProblem) : nlohmann::json();
    responder.succeed(state);
}

}  // namespace markhaven::services
