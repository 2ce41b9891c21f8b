#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/chunk_sessions.hpp"

namespace markhaven::services {

// A file's bytes sent in chunks: the page sends a large file a chunk at a
// time, and the host writes the file once all of it is there, in one step as
// any write (a partial file never shows under the chosen name). Used on the
// window's thread only.
class WriteSessions {
  public:
    using Clock = chunks::Clock;
    static constexpr std::size_t kChunkBytes = chunks::kChunkBytes;
    static constexpr std::size_t kMostOpen = chunks::kMostOpen;
    static constexpr auto kIdleLimit = chunks::kIdleLimit;

    struct Session {
        std::string path;
        std::size_t size = 0;
        std::vector<std::uint8_t> bytes;
        Clock::time_point touched;
    };

    // Opens a session for `size` bytes to `path`; answers its number.
    std::uint64_t begin(std::string path, std::size_t size, Clock::time_point now);

    // Adds a chunk of bytes from `at`, which must be where the bytes so far
    // end. Throws BadRequest, and ends the session, when it does not fit.
    void add(std::uint64_t number, std::size_t at, std::vector<std::uint8_t> chunk,
             Clock::time_point now);

    // Ends the session and hands over its bytes, all of them sent; throws
    // BadRequest (and ends it) when some are missing.
    Session finish(std::uint64_t number);

    // Ends the sessions abandoned by `now`.
    void dropIdle(Clock::time_point now) { sessions_.dropIdle(now); }

    std::size_t open() const { return sessions_.size(); }

  private:
    chunks::OpenSessions<Session> sessions_{"write"};
};

}  // namespace markhaven::services
