#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "storage/file_result.hpp"
#include "storage/old_files.hpp"

namespace markhaven::storage {

// The draft.json of earlier versions, which the first start takes into the
// book, and what their keeps left behind.

// Reads a draft file as earlier versions kept it, without waiting on a FIFO
// or a device and no more than 16 MiB of it: the draft, or null when there is
// no file.
Result<nlohmann::json, OldFileProblem> readDraftFile(const std::string& path);

// As the program starts: removes what a write killed in the middle left in
// the profile folder, its temporaries and those of earlier versions'
// keeps (".draft.json-XXXXXX"). Answers how many were removed.
int removeStrayProfileFiles(const std::string& folder);

}  // namespace markhaven::storage
