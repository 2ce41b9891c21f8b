#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/chunk_sessions.hpp"

namespace markhaven::services {

// A file's bytes handed to the page in chunks: the host reads the whole file
// on a worker thread, then answers it a chunk at a time, in order, so that no
// one message holds the window's thread or the web view's. A session ends
// after its last chunk, on a chunk asked out of order, or when abandoned
// (idle, or the oldest beyond the most that may be open). Used on the
// window's thread only.
class ReadSessions {
  public:
    using Clock = chunks::Clock;

    struct Session {
        std::vector<std::uint8_t> bytes;
        // Where the chunks answered so far end.
        std::size_t sent = 0;
        Clock::time_point touched;
    };

    // Opens a session over these bytes, read already; answers its number.
    std::uint64_t begin(std::vector<std::uint8_t> bytes, Clock::time_point now);

    // The JSON text of the next chunk's bytes in base64: from `at`, which must
    // be where the chunks so far end, at most chunks::kChunkBytes. Throws
    // BadRequest, and ends the session, when `at` is anywhere else.
    std::string next(std::uint64_t number, std::size_t at, Clock::time_point now);

    // Ends the sessions abandoned by `now`.
    void dropIdle(Clock::time_point now) { sessions_.dropIdle(now); }

    std::size_t open() const { return sessions_.size(); }

  private:
    chunks::OpenSessions<Session> sessions_{"read"};
};

}  // namespace markhaven::services
