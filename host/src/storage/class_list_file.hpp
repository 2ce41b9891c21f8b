#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "storage/file_result.hpp"
#include "storage/old_files.hpp"

namespace markhaven::storage {

// The class-list.json of earlier versions, which the first start takes into
// the book.

// Reads the file at `path`, only a regular one (a pipe or a device put in its
// place would hold the worker forever): the list, or null when there is none.
Result<nlohmann::json, OldFileProblem> readClassListFile(const std::string& path);

}  // namespace markhaven::storage
