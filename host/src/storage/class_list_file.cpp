#include "storage/class_list_file.hpp"

#include <cstddef>

#include "storage/class_list.hpp"
#include "storage/platform_files.hpp"

namespace markhaven::storage {
namespace {

// Larger than any list the page kept (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

}  // namespace

ClassListRead readClassListFile(const std::string& path) {
    const auto failure = [&path](const std::string& reason) {
        return "the class list could not be read: " + path + ": " + reason;
    };
    const FileRead read = readRegularFile(path, kLargestList);
    if (read.problem) {
        if (read.problem->kind == FileProblem::Kind::Missing) {
            return {nullptr, std::nullopt};
        }
        return {nullptr, failure(describe(*read.problem))};
    }
    nlohmann::json list = nlohmann::json::parse(read.bytes, nullptr, false);
    if (list.is_discarded()) {
        return {nullptr, failure("it is not valid JSON")};
    }
    if (const auto problem = classListProblem(list)) {
        return {nullptr, failure(*problem)};
    }
    return {std::move(list), std::nullopt};
}

}  // namespace markhaven::storage
