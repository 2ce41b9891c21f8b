#include "protocol/dispatcher.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "protocol/arguments.hpp"
#include "protocol/request.hpp"

namespace markhaven::services {
namespace {

// A request carrying a few kilobytes is read in microseconds; one carrying a
// file's bytes can take seconds, which the window's thread must not wait out.
constexpr std::size_t kLargestReadInPlace = std::size_t{64} * 1024;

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

void Dispatcher::bind(std::string_view module, std::string_view command, Handler handler) {
    routes_.push_back({std::string(module), std::string(command), std::move(handler)});
}

const Handler& Dispatcher::handlerFor(const std::string& module, const std::string& command) const {
    const auto named = [&](const Route& route) {
        return route.module == module && route.command == command;
    };
    if (const auto route = std::ranges::find_if(routes_, named); route != routes_.end()) {
        return route->handler;
    }
    const bool moduleKnown =
        std::ranges::any_of(routes_, [&](const Route& route) { return route.module == module; });
    if (!moduleKnown) {
        throw BadRequest("unknown module: " + module);
    }
    throw BadRequest("unknown command of module " + module + ": " + command);
}

void Dispatcher::dispatch(std::string requestText, Responder responder) {
    auto waiting = std::make_shared<Waiting>(std::move(responder));
    waiting_->push_back(waiting);
    if (requestText.size() <= kLargestReadInPlace) {
        waiting->readFrom(requestText);
        waiting->read = true;
        startReadRequests();
        return;
    }
    background_.run([waiting, text = std::move(requestText)] { waiting->readFrom(text); },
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
            Request& request = *next->request;
            handlerFor(request.module, request.command)(std::move(request.args), next->responder);
        } catch (const std::exception& failure) {
            if (next->responder.pending()) {
                next->responder.fail(failure.what());
            }
        }
    }
}

}  // namespace markhaven::services
