#include "services/write_sessions.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "services/arguments.hpp"

namespace markhaven::services {

std::uint64_t WriteSessions::begin(std::string path, std::size_t size, Clock::time_point now) {
    dropIdle(now);
    if (sessions_.size() >= kMostOpen) {
        sessions_.erase(std::ranges::min_element(
            sessions_, {}, [](const auto& entry) { return entry.second.touched; }));
    }
    Session session{std::move(path), size, {}, now};
    session.bytes.reserve(size);
    sessions_.emplace(++last_, std::move(session));
    return last_;
}

WriteSessions::Session& WriteSessions::find(std::uint64_t number) {
    const auto found = sessions_.find(number);
    if (found == sessions_.end()) {
        throw BadRequest("no write " + std::to_string(number) +
                         " is open: it was finished, failed or abandoned");
    }
    return found->second;
}

void WriteSessions::add(std::uint64_t number, std::size_t at, std::vector<std::uint8_t> chunk,
                        Clock::time_point now) {
    Session& session = find(number);
    const auto refuse = [&](const std::string& problem) {
        sessions_.erase(number);
        throw BadRequest(problem);
    };
    if (at != session.bytes.size()) {
        refuse("argument at must be " + std::to_string(session.bytes.size()) +
               ", where the bytes sent so far end");
    }
    if (chunk.size() > session.size - at) {
        refuse("the chunk goes past the " + std::to_string(session.size) +
               " bytes the write was begun with");
    }
    session.bytes.insert(session.bytes.end(), chunk.begin(), chunk.end());
    session.touched = now;
}

WriteSessions::Session WriteSessions::finish(std::uint64_t number) {
    Session& session = find(number);
    Session finished = std::move(session);
    sessions_.erase(number);
    if (finished.bytes.size() != finished.size) {
        throw BadRequest("the write was begun with " + std::to_string(finished.size) +
                         " bytes and " + std::to_string(finished.bytes.size()) + " were sent");
    }
    return finished;
}

void WriteSessions::dropIdle(Clock::time_point now) {
    std::erase_if(sessions_,
                  [now](const auto& entry) { return now - entry.second.touched > kIdleLimit; });
}

}  // namespace markhaven::services
