#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "storage/platform_files.hpp"
#include "storage/term_book.hpp"

namespace markhaven::services {

// The time now, in milliseconds since the epoch, as the book records it.
double millisecondsNow();

// The term book in the profile folder, markhaven.sqlite, opened on first use
// (on a worker thread, never the window's). A file there that is no sound
// book is set aside as markhaven.sqlite.<kind>-<stamp> beside it, never
// overwritten, and a fresh book takes its place; where none can be made (a
// read-only profile) the book is held in memory and nothing is kept. At the
// first start after an update the old program's files (draft.json, its
// copies set aside at 替换, class-list.json) are taken into the book once and
// renamed to <name>.imported-<stamp>, never deleted.
class ProfileBook {
  public:
    using Clock = std::function<std::time_t()>;

    ProfileBook(
        std::string folder, std::optional<std::string> profileProblem,
        Clock clock = [] { return std::time(nullptr); });

    // Numbers each change to the book's current test, and each to its class
    // list, in the order the requests arrive (see TermBook). Safe from any
    // thread, and no file work: the book need not be open yet.
    std::uint64_t nextChange() { return ++lastChange_; }
    std::uint64_t nextRollChange() { return ++lastRollChange_; }

    // The book, opened if it was not yet.
    storage::TermBook& book();

    // What the page is told once about a book file that could not be opened,
    // or about old files that could not be taken in: Chinese, the teacher's
    // words. Nothing after it was taken.
    std::optional<std::string> takeNotice();

    // Why nothing is kept (a book held in memory), if so.
    std::optional<std::string> notKept();

    // Safe from any thread; false until the book is open.
    bool holdsKeptAside() const;
    bool unexported() const;

    const std::string& path() const { return path_; }

    // Keeps a copy of the book (SQLite's online backup) beside it as
    // markhaven.sqlite.<kind>-<stamp>, for the user alone; answers its path.
    std::variant<std::string, FileProblem> keepCopy(std::string_view kind);

    // A restore and its undo take turns, each holding this while it works.
    std::unique_lock<std::mutex> restoreTurn() { return std::unique_lock(restoring_); }
    // The copy the last restore of this run kept of the book it replaced.
    void noteRestore(std::string aside) { restoredOver_ = std::move(aside); }
    void forgetRestore() { restoredOver_.reset(); }
    const std::optional<std::string>& restoredOver() const { return restoredOver_; }

  private:
    void open();
    void openFile();
    void importOldFiles();
    std::optional<std::string> setAside(const std::string& kind);
    std::string stamp() const;

    std::string folder_;
    std::string path_;
    std::optional<std::string> profileProblem_;
    Clock clock_;
    std::mutex mutex_;
    std::unique_ptr<storage::TermBook> book_;
    std::atomic<storage::TermBook*> opened_ = nullptr;
    std::optional<std::string> notice_;
    std::optional<std::string> notKept_;
    std::atomic<std::uint64_t> lastChange_ = 0;
    std::atomic<std::uint64_t> lastRollChange_ = 0;
    std::mutex restoring_;
    std::optional<std::string> restoredOver_;
};

}  // namespace markhaven::services
