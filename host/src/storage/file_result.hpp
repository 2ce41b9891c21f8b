#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace markhaven::services {

// A file operation that failed: the conditions the callers act on, and the
// system's own error code (errno, or GetLastError's code on Windows).
// NotTheChosenFile: a granted path now names another file than the one granted.
struct FileProblem {
    enum class Kind {
        Missing,
        AlreadyThere,
        Folder,
        NotRegular,
        TooLarge,
        Locked,
        NotTheChosenFile,
        Other
    };
    Kind kind;
    int code;
};

// What file work gives back: its value, or the problem that stopped it. The
// problem becomes text only where a command answers the page.
template <typename T = void, typename Problem = FileProblem>
class [[nodiscard]] Result {
  public:
    // NOLINTNEXTLINE(google-explicit-constructor): a value or a problem is returned as it is
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    Result(Problem problem) : outcome_(std::in_place_index<1>, std::move(problem)) {}

    bool ok() const { return outcome_.index() == 0; }
    T& value() { return std::get<0>(outcome_); }
    const T& value() const { return std::get<0>(outcome_); }
    const Problem& problem() const { return std::get<1>(outcome_); }

  private:
    std::variant<T, Problem> outcome_;
};

// Work that gives back nothing but whether it was done: `return {};` once it is.
template <typename Problem>
class [[nodiscard]] Result<void, Problem> {
  public:
    Result() = default;
    // NOLINTNEXTLINE(google-explicit-constructor)
    Result(Problem problem) : problem_(std::move(problem)) {}

    bool ok() const { return !problem_.has_value(); }
    const Problem& problem() const { return *problem_; }

  private:
    std::optional<Problem> problem_;
};

}  // namespace markhaven::services
