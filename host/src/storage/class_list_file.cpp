#include "storage/class_list_file.hpp"

#include <cstddef>

#include "storage/class_list.hpp"

namespace markhaven::storage {
namespace {

// Larger than any list the page kept (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

}  // namespace

Result<nlohmann::json, OldFileProblem> readClassListFile(const std::string& path) {
    const auto file = readOldFile(path, kLargestList);
    if (!file.ok()) {
        return file.problem();
    }
    if (!file.value()) {
        return nlohmann::json();
    }
    nlohmann::json list = nlohmann::json::parse(*file.value(), nullptr, false);
    if (list.is_discarded()) {
        return OldFileProblem{OldFileProblem::Kind::NotJson, std::nullopt};
    }
    if (classListProblem(list)) {
        return OldFileProblem{OldFileProblem::Kind::NotItsShape, std::nullopt};
    }
    return list;
}

}  // namespace markhaven::storage
