#include "protocol/request.hpp"

#include <utility>

#include "protocol/arguments.hpp"

namespace markhaven::services {

Request parseRequest(std::string_view text) {
    nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (message.is_discarded()) {
        throw BadRequest("the request is not valid JSON");
    }
    if (!message.is_object()) {
        throw BadRequest("the request is not a JSON object");
    }
    Request request{readText(message, "module"), readText(message, "command"),
                    nlohmann::json::object()};
    // Moved, not copied: copying recurses once per level of nesting.
    if (readOptionalObject(message, "args") != nullptr) {
        request.args = std::move(message["args"]);
    }
    return request;
}

}  // namespace markhaven::services
