#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/book_problem.hpp"
#include "storage/file_result.hpp"

namespace markhaven::services {

// Why the book is held in memory and nothing is kept: the profile folder is
// unusable (the shell's reason), could not be made, or no book file opened.
struct NotKept {
    enum class Reason { ProfileUnusable, FolderNotMade, BookUnopened };
    Reason reason;
    // The shell's reason, the folder, or the book's own words.
    std::string detail;
    std::optional<storage::FileProblem> problem;
};

// What the page is told once of the book's start: a book file that could not
// be opened (its kind, the name it was set aside under unless it stayed, and
// whether a fresh book failed too), and old files that were not taken in.
struct BookNotice {
    std::optional<storage::BookProblem::Kind> unopened{};
    std::optional<std::string> setAsideAs{};
    bool freshUnopened = false;
    // The book's words when taking the old files in failed.
    std::optional<std::string> importFailed{};
    // The names of old files that could not be read.
    std::vector<std::string> unreadable{};
};

}  // namespace markhaven::services
