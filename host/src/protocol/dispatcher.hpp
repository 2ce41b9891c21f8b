#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "protocol/background.hpp"
#include "protocol/binder.hpp"
#include "protocol/responder.hpp"

namespace markhaven::services {

// Carries each page request to the handler bound to its module and command.
// Every request is answered exactly once, with a failure text when it cannot
// be carried out. Handlers start in the order their requests arrived.
class Dispatcher : public Binder {
  public:
    // `background` reads the requests too large to read on the window's thread.
    explicit Dispatcher(Background& background)
        : background_(background), waiting_(std::make_shared<Queue>()) {}

    void bind(std::string_view module, std::string_view command, Handler handler) override;

    void dispatch(std::string requestText, Responder responder);

  private:
    struct Route {
        std::string module;
        std::string command;
        Handler handler;
    };
    struct Waiting;
    using Queue = std::deque<std::shared_ptr<Waiting>>;

    const Handler& handlerFor(const std::string& module, const std::string& command) const;
    void startReadRequests();

    Background& background_;
    std::vector<Route> routes_;
    // Requests not yet started, oldest first.
    std::shared_ptr<Queue> waiting_;
};

}  // namespace markhaven::services
