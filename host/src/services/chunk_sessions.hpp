#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "protocol/arguments.hpp"

namespace markhaven::services {

// A file's bytes crossing between the page and the host a chunk at a time, so
// that no one message holds the window's thread: the sessions under way, each
// known by its number. Used on the window's thread only.
namespace chunks {

using Clock = std::chrono::steady_clock;

// The most bytes one chunk carries.
inline constexpr std::size_t kChunkBytes = 1 << 20;
// Sessions open at once; a new one beyond them ends the one idle longest.
inline constexpr std::size_t kMostOpen = 4;
// A session no chunk came to for this long was abandoned (the page went).
inline constexpr std::chrono::seconds kIdleLimit{60};

// `Session` holds its own `touched`, the time it was last used.
template <typename Session>
class OpenSessions {
  public:
    // `kind` names a session in failure texts: "write", "read".
    explicit OpenSessions(std::string kind) : kind_(std::move(kind)) {}

    std::uint64_t open(Session session, Clock::time_point now) {
        dropIdle(now);
        if (sessions_.size() >= kMostOpen) {
            sessions_.erase(std::ranges::min_element(
                sessions_, {}, [](const auto& entry) { return entry.second.touched; }));
        }
        session.touched = now;
        sessions_.emplace(++last_, std::move(session));
        return last_;
    }

    // Throws BadRequest when no session of this number is open.
    Session& find(std::uint64_t number) {
        const auto found = sessions_.find(number);
        if (found == sessions_.end()) {
            throw BadRequest("no " + kind_ + " " + std::to_string(number) +
                             " is open: it was finished, failed or abandoned");
        }
        return found->second;
    }

    // Ends the session and throws BadRequest with `problem`.
    [[noreturn]] void refuse(std::uint64_t number, const std::string& problem) {
        sessions_.erase(number);
        throw BadRequest(problem);
    }

    void end(std::uint64_t number) { sessions_.erase(number); }

    // Ends the sessions abandoned by `now`.
    void dropIdle(Clock::time_point now) {
        std::erase_if(sessions_,
                      [now](const auto& entry) { return now - entry.second.touched > kIdleLimit; });
    }

    std::size_t size() const { return sessions_.size(); }

  private:
    std::string kind_;
    std::map<std::uint64_t, Session> sessions_;
    std::uint64_t last_ = 0;
};

}  // namespace chunks
}  // namespace markhaven::services
