#include "services/dispatcher.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>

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
    Route{"Dialog", "openDialog", openDialogCommand},
    Route{"Fs", "readFile", readFileCommand},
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

// A request carrying a few kilobytes is read in microseconds; one carrying a
// file's bytes can take seconds, which the window's thread must not wait out.
constexpr std::size_t kLargestReadInPlace = 64 * 1024;

}  // namespace

struct Dispatcher::Waiting {
    explicit Waiting(Responder waiting) : responder(std::move(waiting)) {}

    // Set by whichever thread reads the request, before `read`.
    void readFrom(const std::string& text) {
        try {
            request = parseRequest(text);
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
    }

    Responder responder;
    std::optional<Request> request;
    std::string problem;
    bool read = false;
};

void Dispatcher::dispatch(std::string requestText, Responder responder) {
    auto waiting = std::make_shared<Waiting>(std::move(responder));
    waiting_->push_back(waiting);
    if (requestText.size() <= kLargestReadInPlace) {
        waiting->readFrom(requestText);
        waiting->read = true;
        startReadRequests();
        return;
    }
    services_.background.run([waiting, text = std::move(requestText)] { waiting->readFrom(text); },
                             [this, waiting, queue = std::weak_ptr(waiting_)] {
                                 waiting->read = true;
                                 if (!queue.expired()) {
                                     startReadRequests();
                                 }
                             });
}

// Starts the oldest requests as far as they have been read, so a small request
// never overtakes a large one sent before it.
void Dispatcher::startReadRequests() {
    while (!waiting_->empty() && waiting_->front()->read) {
        const std::shared_ptr<Waiting> next = waiting_->front();
        waiting_->pop_front();
        try {
            if (!next->request) {
                throw BadRequest(next->problem);
            }
            findCommand (*next->request)(services_, next->request->args, next->responder);
        } catch (const std::exception& failure) {
            if (next->responder.pending()) {
                next->responder.fail(failure.what());
            }
        }
    }
}

}  // namespace markhaven::services
