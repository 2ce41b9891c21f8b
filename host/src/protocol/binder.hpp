#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "protocol/responder.hpp"

namespace markhaven::services {

// Carries out one page request: reads `args`, throws BadRequest when they do
// not fit, and answers through `responder`, now or later.
using Handler = std::function<void(nlohmann::json args, Responder& responder)>;

// Where handlers are bound to the requests that name them.
class Binder {
  public:
    virtual void bind(std::string_view module, std::string_view command, Handler handler) = 0;

  protected:
    ~Binder() = default;
};

}  // namespace markhaven::services
