#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace markhaven::storage {

// Why the term book could not do what was asked: the conditions the callers
// act on, and SQLite's own words for it. The page's Chinese text is made only
// where a command answers.
struct BookProblem {
    enum class Kind {
        // Something other than a regular file is at the book's place (a FIFO,
        // a device, a link elsewhere), or it is larger than a book grows.
        NotAFile,
        // The file is not an SQLite database, or is a damaged one.
        NotABook,
        // Written by a later version of the program.
        Newer,
        // Another program holds the file and does not let go.
        Locked,
        // The file or its folder cannot be written.
        ReadOnly,
        Other
    };
    Kind kind;
    std::string detail;
};

// What the book's own functions throw inside; each public method catches it
// and answers it as a BookProblem.
class BookError : public std::runtime_error {
  public:
    explicit BookError(BookProblem problem)
        : std::runtime_error(problem.detail), problem_(std::move(problem)) {}
    const BookProblem& problem() const { return problem_; }

  private:
    BookProblem problem_;
};

}  // namespace markhaven::storage
