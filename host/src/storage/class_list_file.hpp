#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace markhaven::storage {

// The class-list.json of earlier versions, which the first start takes into
// the book.

// What a read found: the kept list, or null when there is none; or why the
// file could not be read as a list. (The JSON library's move is noexcept,
// though its invariant check inside is not marked so.)
struct ClassListRead {  // NOLINT(bugprone-exception-escape)
    nlohmann::json list;
    std::optional<std::string> failure;
};

// Reads the file at `path`, only a regular one: a pipe or a device put in its
// place would hold the worker forever.
ClassListRead readClassListFile(const std::string& path);

}  // namespace markhaven::storage
