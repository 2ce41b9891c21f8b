#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace markhaven::services {

// The one class list file, class-list.json in the profile folder, which only
// the user may read: the file is 0600 and a keep makes the folder 0700. Its
// methods do file work and are called from worker threads; they take turns.
class ClassListStore {
  public:
    // What a load found: the kept list, or null when there is none; or why
    // the file could not be read as a list. (The JSON library's move is
    // noexcept, though its invariant check inside is not marked so.)
    struct Loaded {  // NOLINT(bugprone-exception-escape)
        nlohmann::json list;
        std::optional<std::string> failure;
    };

    explicit ClassListStore(std::string folder);

    const std::string& path() const { return path_; }

    // Numbers each change (keep or remove) in the order the requests arrive.
    // Changes run on threads of their own and may start out of order; one
    // older than the change already made is skipped (a removal undone at
    // once must not be undone again by the removal finishing late).
    std::uint64_t nextChange() { return ++lastNumbered_; }

    // Replaces the file by one holding `text`, whole or not at all. Answers
    // the failure text, or nothing.
    std::optional<std::string> keep(std::uint64_t change, const std::string& text);

    // Removes the file if there is one. Answers the failure text, or nothing.
    std::optional<std::string> remove(std::uint64_t change);

    // Reads the file. One that is not a list is left as it is for the next
    // keep to replace: the school's own file still holds the list.
    Loaded load();

  private:
    bool superseded(std::uint64_t change);

    std::string folder_;
    std::string path_;
    std::atomic<std::uint64_t> lastNumbered_ = 0;
    std::mutex mutex_;
    std::uint64_t lastMade_ = 0;
};

}  // namespace markhaven::services
