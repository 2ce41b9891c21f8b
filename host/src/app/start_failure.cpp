/*
 * Turns a failed start into a single line of text, writes it to the given stream and hands back
 * the exit status, so that a caller can return the result directly from main.
 */
#include "app/start_failure.hpp"

namespace markhaven::app {

namespace {

// Quoted with escapes, so a message with line breaks still fits one line.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Other bytes, UTF-8 sequences among them, pass through unchanged.
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// An error "VersionUnparsable" with detail "1.2" reads VersionUnparsable("1.2"), followed by file,
// line and column.
std::string describe(const StartFailure& failure) {
    return "running Markhaven failed: " + std::string(failure.error) + "(" +
           quoted(failure.detail) + ") at " + failure.where.file_name() + ":" +
           std::to_string(failure.where.line()) + ":" + std::to_string(failure.where.column()) +
           "; run it under gdb (gdb -ex run -ex bt markhaven) to see a call trace";
}

int reportStartFailure(const StartFailure& failure, std::ostream& errors) {
    // Flushed at once, so the report is out before the program exits.
    errors << describe(failure) << '\n' << std::flush;
    return kStartFailureStatus;
}

}  // namespace markhaven::app
