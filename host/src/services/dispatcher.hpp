#pragma once

#include <string_view>

#include "services/commands.hpp"
#include "services/responder.hpp"

namespace markhaven::services {

// Carries each page request to the command it names. Every request is
// answered exactly once, with a failure text when it cannot be carried out.
class Dispatcher {
  public:
    explicit Dispatcher(Services services) : services_(services) {}

    void dispatch(std::string_view requestText, Responder responder);

  private:
    Services services_;
};

}  // namespace markhaven::services
