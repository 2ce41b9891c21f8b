#pragma once

#include <deque>
#include <memory>
#include <string>

#include "services/commands.hpp"
#include "services/responder.hpp"

namespace markhaven::services {

// Carries each page request to the command it names. Every request is
// answered exactly once, with a failure text when it cannot be carried out.
// Commands start in the order their requests arrived.
class Dispatcher {
  public:
    explicit Dispatcher(Services services)
        : services_(services), waiting_(std::make_shared<Queue>()) {}

    void dispatch(std::string requestText, Responder responder);

  private:
    struct Waiting;
    using Queue = std::deque<std::shared_ptr<Waiting>>;

    void startReadRequests();

    Services services_;
    // Requests not yet started, oldest first.
    std::shared_ptr<Queue> waiting_;
};

}  // namespace markhaven::services
