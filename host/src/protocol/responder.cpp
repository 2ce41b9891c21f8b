#include "protocol/responder.hpp"

#include <stdexcept>
#include <utility>

namespace markhaven::services {

Responder::Responder(Send send) : send_(std::move(send)) {}

Responder::Responder(Responder&& other) noexcept : send_(std::exchange(other.send_, nullptr)) {}

Responder::~Responder() {
    // Straight to the callback: send()'s check for a second answer throws,
    // which a destructor must not.
    if (pending()) {
        std::exchange(send_, nullptr)({false, "the host dropped the request without answering it"});
    }
}

void Responder::succeed(const nlohmann::json& result) {
    std::string text;
    try {
        text = result.dump();
    } catch (const nlohmann::json::type_error&) {
        // A file name in a legacy encoding cannot travel as JSON text.
        fail("the answer contains text that is not valid UTF-8");
        return;
    }
    send({true, std::move(text)});
}

void Responder::succeedWithJson(std::string resultText) {
    send({true, std::move(resultText)});
}

void Responder::fail(std::string text) {
    send({false, std::move(text)});
}

void Responder::send(Reply reply) {
    if (!pending()) {
        throw std::logic_error("a request was answered twice");
    }
    std::exchange(send_, nullptr)(std::move(reply));
}

}  // namespace markhaven::services
