#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace markhaven::services {

// The one draft file, draft.json in the profile folder, which only the user
// may read: the file is 0600 and a keep makes the folder 0700. Its methods do
// file work and are called from worker threads; they take turns.
class DraftStore {
  public:
    using Clock = std::function<std::time_t()>;

    // What a load found: the stored draft, or null when there is none; or why
    // the file was not a draft, in which case it has been set aside.
    // (The only throw clang-tidy sees in its members is the JSON library's,
    // for a value type never given here.)
    // NOLINTNEXTLINE(bugprone-exception-escape)
    struct Loaded {
        nlohmann::json draft;
        std::optional<std::string> failure;
    };

    // `clock` dates the names of drafts set aside.
    explicit DraftStore(
        std::string folder, Clock clock = [] { return std::time(nullptr); });

    const std::string& path() const { return path_; }

    // Numbers each change (keep or discard) in the order the requests arrive.
    // Changes run on threads of their own and may start out of order; one
    // older than the change already made is skipped, since that one holds
    // newer scores.
    std::uint64_t nextChange() { return ++lastNumbered_; }

    // Replaces the file by one holding `text`, which reaches the disk whole or
    // not at all. Answers the failure text, or nothing.
    std::optional<std::string> keep(std::uint64_t change, const std::string& text);

    // Removes the file if there is one. Answers the failure text, or nothing.
    std::optional<std::string> discard(std::uint64_t change);

    // Removes what a keep killed in the middle left beside the draft, as the
    // program starts: its temporaries, and those of earlier versions
    // (".draft.json-XXXXXX"). Answers how many were removed.
    int removeStrayFiles();

    // Reads the file; one that cannot be read or is not a draft is renamed to
    // draft.json.corrupt-<YYYYMMDDTHHMMSS>[-N] beside it, never deleted.
    Loaded load();

  private:
    // Whether a newer change was made already; if not, `change` is now the newest.
    bool superseded(std::uint64_t change);
    // Sets the file aside; answers the load's failure text.
    std::string setAside(const std::string& reason);

    std::string folder_;
    std::string path_;
    Clock clock_;
    std::atomic<std::uint64_t> lastNumbered_ = 0;
    std::mutex mutex_;
    std::uint64_t lastMade_ = 0;
};

}  // namespace markhaven::services
