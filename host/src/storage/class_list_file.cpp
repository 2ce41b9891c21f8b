#include "storage/class_list_file.hpp"

#include <cstddef>

#include "storage/class_list.hpp"
#include "storage/platform_files.hpp"

namespace markhaven::storage {
namespace {

// Larger than any list the page kept (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

}  // namespace

Result<nlohmann::json, OldFileProblem> readClassListFile(const std::string& path) {
    const FileRead read = readRegularFile(path, kLargestList);
    if (read.problem) {
        if (read.problem->kind == FileProblem::Kind::Missing) {
            return nlohmann::json();
        }
        return OldFileProblem{OldFileProblem::Kind::Unreadable, read.problem};
    }
    nlohmann::json list = nlohmann::json::parse(read.bytes, nullptr, false);
    if (list.is_discarded()) {
        return OldFileProblem{OldFileProblem::Kind::NotJson, std::nullopt};
    }
    if (classListProblem(list)) {
        return OldFileProblem{OldFileProblem::Kind::NotItsShape, std::nullopt};
    }
    return list;
}

}  // namespace markhaven::storage
