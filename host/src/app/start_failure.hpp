#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/source_location.hpp"

namespace markhaven::app {

// The exit status after a failed start.
inline constexpr int kStartFailureStatus = 101;

// Why the program could not start, and the call that found out.
struct StartFailure {
    std::string_view error;  // what failed, e.g. "DisplayUnavailable"
    std::string detail;      // the underlying message, as the failing library gave it
    SourceLocation where = SourceLocation::current();
};

// The one-line report: a fixed message, the failure in its debugging form,
// where it happened, and how to get a call trace.
std::string describe(const StartFailure& failure);

// Writes the report on its own line and gives the status to exit with.
int reportStartFailure(const StartFailure& failure, std::ostream& errors);

}  // namespace markhaven::app
