#include "storage/class_list_store.hpp"

#include <cstddef>

#include "storage/class_list.hpp"
#include "storage/platform_files.hpp"

namespace markhaven::services {
namespace {

// Larger than any list the page keeps (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

}  // namespace

ClassListStore::ClassListStore(std::string folder)
    : folder_(std::move(folder)), path_(pathIn(folder_, "class-list.json")) {}

bool ClassListStore::superseded(std::uint64_t change) {
    if (change < lastMade_) {
        return true;
    }
    lastMade_ = change;
    return false;
}

std::optional<std::string> ClassListStore::keep(std::uint64_t change, const std::string& text) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    const auto failure = [this](const FileProblem& problem) {
        return "the class list could not be kept: " + path_ + ": " + describe(problem);
    };
    if (const auto done = makeProfileFolder(folder_); !done.ok()) {
        return failure(done.problem());
    }
    if (const auto done = replaceWhole(path_, text); !done.ok()) {
        return failure(done.problem());
    }
    return std::nullopt;
}

std::optional<std::string> ClassListStore::remove(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (const auto removed = removeFile(path_);
        !removed.ok() && removed.problem().kind != FileProblem::Kind::Missing) {
        return "the class list could not be removed: " + path_ + ": " + describe(removed.problem());
    }
    return std::nullopt;
}

ClassListStore::Loaded ClassListStore::load() {
    std::lock_guard lock(mutex_);
    const auto failure = [this](const std::string& reason) {
        return "the class list could not be read: " + path_ + ": " + reason;
    };
    // Only a regular file: a pipe or a device put in its place would hold the
    // worker forever.
    const FileRead read = readRegularFile(path_, kLargestList);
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

}  // namespace markhaven::services
