#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace markhaven::app {

// A version as Semantic Versioning 2.0.0 writes it: MAJOR.MINOR.PATCH, then
// optionally "-" and pre-release identifiers, then "+" and build metadata.
struct SemanticVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::string preRelease;
    std::string build;

    bool operator==(const SemanticVersion&) const = default;
};

// The version the text names, or nothing when the text is not one.
std::optional<SemanticVersion> parseSemanticVersion(std::string_view text);

}  // namespace markhaven::app
