#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace markhaven::services {

// How a request ends: with the JSON text of its result, or with a failure text.
struct Reply {
    bool succeeded;
    std::string text;
};

// The one answer to one request. A handler that answers later keeps the
// responder with it; a responder dropped unanswered answers with a failure, so
// the page never waits forever.
class Responder {
  public:
    using Send = std::function<void(Reply)>;

    explicit Responder(Send send);
    Responder(Responder&& other) noexcept;
    Responder& operator=(Responder&&) = delete;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    ~Responder();

    void succeed(const nlohmann::json& result);
    // For a result already in JSON text, such as a file's bytes.
    void succeedWithJson(std::string resultText);
    void fail(std::string text);

    // Whether this responder still owes its request an answer.
    bool pending() const { return static_cast<bool>(send_); }

  private:
    void send(Reply reply);

    Send send_;
};

}  // namespace markhaven::services
