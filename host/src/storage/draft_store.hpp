#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "storage/platform_files.hpp"

namespace markhaven::services {

// The one draft file, draft.json in the profile folder, which only the user
// may read: the file is 0600 and a keep makes the folder 0700. Its methods do
// file work and are called from worker threads; they take turns.
// Reads a draft file of the kind DraftStore writes, without waiting on a FIFO
// or a device and no more than 16 MiB of it: the draft, null when there is no
// file, or why it is no draft.
std::variant<nlohmann::json, std::string> readDraftFile(const std::string& path);

// The local time of `time` as a file name's stamp: YYYYMMDDTHHMMSS.
std::string fileTimeStamp(std::time_t time);

class DraftStore {
  public:
    using Clock = std::function<std::time_t()>;

    // What a load found: the stored draft's JSON text (its three members
    // only), or "null" when there is none; or why the file was not a draft,
    // in which case it has been set aside.
    struct Loaded {
        std::string draftText;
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

    // Before the page replaces its list (替换): moves a draft holding
    // unexported scores to draft.json.replaced-<YYYYMMDDTHHMMSS>[-N], where
    // the next load finds it. Answers the failure text, or nothing.
    std::optional<std::string> keepAside(std::uint64_t change);

    // Whether a draft kept aside still waits to be offered: closing asks
    // about it. Safe from any thread.
    bool holdsKeptAside() const { return keptAside_; }

    // As the program starts: notes whether a draft kept aside waits, and
    // removes what a keep killed in the middle left beside the draft, its
    // temporaries and those of earlier versions (".draft.json-XXXXXX").
    // Answers how many were removed.
    int removeStrayFiles();

    // Reads the file; with no unexported scores in it, the newest draft kept
    // aside is answered instead, and the next keep or discard, which follows
    // the page's 恢复 or 丢弃, removes it. One that cannot be read or is not a
    // draft is renamed to
    // draft.json.corrupt-<YYYYMMDDTHHMMSS>[-N] beside it, never deleted. Never
    // waits on a FIFO or a device, reads at most 16 MiB and refuses JSON
    // nested deeper than a draft's few levels. Reads without taking turns, so
    // keeps and discards go on while a slow read waits.
    Loaded load();

  private:
    // Whether a newer change was made already; if not, `change` is now the newest.
    bool superseded(std::uint64_t change);
    // Sets the file aside; answers the load's failure text.
    std::string setAside(const std::string& reason);
    // Renames the draft to draft.json.<kind>-<stamp>[-N]; answers the new name
    // or the problem.
    Result<std::string> moveAside(std::string_view kind);
    // The newest draft kept aside, as the load answers it, if there is one.
    std::optional<Loaded> loadKeptAside();
    // The newest draft kept aside, if any.
    std::optional<std::string> newestKeptAside() const;
    // Removes the draft kept aside that a load offered, once the page chose.
    void forgetOffered();

    std::string folder_;
    std::string path_;
    Clock clock_;
    std::atomic<std::uint64_t> lastNumbered_ = 0;
    std::mutex mutex_;
    std::uint64_t lastMade_ = 0;
    std::atomic<bool> keptAside_ = false;
    // The draft kept aside that the last load answered.
    std::optional<std::string> offered_;
};

}  // namespace markhaven::services
