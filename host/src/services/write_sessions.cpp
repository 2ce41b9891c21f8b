#include "services/write_sessions.hpp"

#include <utility>

namespace markhaven::services {

std::uint64_t WriteSessions::begin(std::string path, std::size_t size, Clock::time_point now) {
    Session session{std::move(path), size, {}, now};
    session.bytes.reserve(size);
    return sessions_.open(std::move(session), now);
}

void WriteSessions::add(std::uint64_t number, std::size_t at, std::vector<std::uint8_t> chunk,
                        Clock::time_point now) {
    Session& session = sessions_.find(number);
    if (at != session.bytes.size()) {
        sessions_.refuse(number, "argument at must be " + std::to_string(session.bytes.size()) +
                                     ", where the bytes sent so far end");
    }
    if (chunk.size() > session.size - at) {
        sessions_.refuse(number, "the chunk goes past the " + std::to_string(session.size) +
                                     " bytes the write was begun with");
    }
    session.bytes.insert(session.bytes.end(), chunk.begin(), chunk.end());
    session.touched = now;
}

WriteSessions::Session WriteSessions::finish(std::uint64_t number) {
    Session finished = std::move(sessions_.find(number));
    sessions_.end(number);
    if (finished.bytes.size() != finished.size) {
        throw protocol::BadRequest("the write was begun with " + std::to_string(finished.size) +
                                   " bytes and " + std::to_string(finished.bytes.size()) +
                                   " were sent");
    }
    return finished;
}

}  // namespace markhaven::services
