#pragma once

#include <string>
#include <utility>

#include "protocol/dispatcher.hpp"
#include "services/commands.hpp"

namespace markhaven::services {

// A dispatcher with every command bound to `services`, as the application
// binds them to the shell; large requests are read on `services.background`.
class BoundDispatcher {
  public:
    explicit BoundDispatcher(Services services)
        : services_(std::move(services)), dispatcher_(services_.background) {
        bindCommands(dispatcher_, services_);
    }

    void dispatch(std::string requestText, Responder responder) {
        dispatcher_.dispatch(std::move(requestText), std::move(responder));
    }

  private:
    Services services_;
    Dispatcher dispatcher_;
};

}  // namespace markhaven::services
