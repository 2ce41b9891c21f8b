#include "services/read_sessions.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "protocol/base64_text.hpp"

namespace markhaven::services {

std::uint64_t ReadSessions::begin(std::vector<std::uint8_t> bytes, Clock::time_point now) {
    return sessions_.open({std::move(bytes), 0, now}, now);
}

std::string ReadSessions::next(std::uint64_t number, std::size_t at, Clock::time_point now) {
    Session& session = sessions_.find(number);
    if (at != session.sent) {
        sessions_.refuse(number, "argument at must be " + std::to_string(session.sent) +
                                     ", where the chunks read so far end");
    }
    const std::size_t length = std::min(chunks::kChunkBytes, session.bytes.size() - at);
    std::string text = base64JsonString(std::span(session.bytes).subspan(at, length));
    session.sent += length;
    session.touched = now;
    if (session.sent == session.bytes.size()) {
        sessions_.end(number);
    }
    return text;
}

}  // namespace markhaven::services
