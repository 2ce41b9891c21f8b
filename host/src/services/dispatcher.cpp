#include "services/dispatcher.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "services/arguments.hpp"
#include "services/request.hpp"

namespace markhaven::services {
namespace {

using Command = void (*)(Services&, const nlohmann::json&, Responder&);

struct Route {
    std::string_view module;
    std::string_view command;
    Command run;
};

constexpr std::array routes{
    Route{"Dialog", "saveDialog", saveDialogCommand},
    Route{"Fs", "writeFile", writeFileCommand},
    // The score page's draft, in its one place in the profile folder.
    Route{"Draft", "keep", keepDraftCommand},
    Route{"Draft", "load", loadDraftCommand},
    Route{"Draft", "discard", discardDraftCommand},
};

Command findCommand(const Request& request) {
    const auto named = [&](const Route& route) {
        return route.module == request.module && route.command == request.command;
    };
    if (const auto route = std::ranges::find_if(routes, named); route != routes.end()) {
        return route->run;
    }
    const bool moduleKnown = std::ranges::any_of(
        routes, [&](const Route& route) { return route.module == request.module; });
    if (!moduleKnown) {
        throw BadRequest("unknown module: " + request.module);
    }
    throw BadRequest("unknown command of module " + request.module + ": " + request.command);
}

}  // namespace

void Dispatcher::dispatch(std::string_view requestText, Responder responder) {
    try {
        const Request request = parseRequest(requestText);
        findCommand(request)(services_, request.args, responder);
    } catch (const std::exception& failure) {
        if (responder.pending()) {
            responder.fail(failure.what());
        }
    }
}

}  // namespace markhaven::services
