#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace markhaven::services {

// A file's bytes sent in chunks: the page sends a large file a chunk at a
// time, so that no one message holds the window's thread, and the host writes
// the file once all of it is there, in one step as any write (a partial file
// never shows under the chosen name). Used on the window's thread only.
class WriteSessions {
  public:
    using Clock = std::chrono::steady_clock;

    // The most bytes one chunk carries.
    static constexpr std::size_t kChunkBytes = 1 << 20;
    // Sessions open at once; a new one beyond them ends the one idle longest.
    static constexpr std::size_t kMostOpen = 4;
    // A session no chunk came to for this long was abandoned (the page went).
    static constexpr std::chrono::seconds kIdleLimit{60};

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
    void dropIdle(Clock::time_point now);

    std::size_t open() const { return sessions_.size(); }

  private:
    Session& find(std::uint64_t number);

    std::map<std::uint64_t, Session> sessions_;
    std::uint64_t last_ = 0;
};

}  // namespace markhaven::services
