#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/responder.hpp"

namespace markhaven::shell {

// A request a page posted, as the shell received it.
struct PageRequest {
    // The address of the document that posted it.
    std::string_view sender;
    // Whether it carries this session's secret. Where the platform cannot tell
    // which frame posted a message, the main frame's documents sign theirs.
    bool signedBySession = true;
    // The request's JSON text; nothing when the message held no text.
    std::optional<std::string> text;
};

using Dispatch = std::function<void(std::string requestText, services::Responder responder)>;

// Hands the request to `dispatch` when the program's own page posted it,
// signed, with its text; otherwise answers why it is refused.
void passPageRequest(PageRequest request, const Dispatch& dispatch, services::Responder responder);

}  // namespace markhaven::shell
