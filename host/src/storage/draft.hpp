#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace markhaven::services {

// A draft is the score page's list as the page last kept it:
//   { "records": [[numberText, scoreText], …], "changedAt": <ms since the epoch>,
//     "exported": <whether it was exported since its last change> }
// The texts are the page's own; the host checks the shape only.

// What keeps `draft` from being a draft, e.g. "records[2][1] is empty", or
// nothing when it is one. Each text must be non-empty, at most 64 bytes long
// and free of NUL characters; `changedAt` must be a finite number. Other
// members are allowed and ignored.
std::optional<std::string> draftProblem(const nlohmann::json& draft);

// The draft file's text for a draft that has the shape: its three members in
// the order above, on one line.
std::string draftText(const nlohmann::json& draft);

}  // namespace markhaven::services
