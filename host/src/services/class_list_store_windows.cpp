/*
 * Keeps one JSON file, class-list.json, in a given folder, and removes or reads it back. A keep or
 * a remove carries a change number, and one whose number is below the highest seen so far is
 * skipped and reported as done, so work that finishes out of order cannot undo newer work. A mutex
 * held through each operation guards both that number and the file. Loading takes no number and
 * checks what it read before handing it out.
 */
#include <windows.h>

#include "services/class_list.hpp"
#include "services/class_list_store.hpp"
#include "services/file_system_windows.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {
namespace {

// Larger than any list the page keeps (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

}  // namespace

ClassListStore::ClassListStore(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "\\class-list.json") {}

// Callers must hold `mutex_`. The number is recorded before the disk is touched, so a newer change
// that then fails still bars older ones. After remove 6, a late keep 5 is skipped, while a
// repeated 6 goes through.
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
    const auto failure = [this](DWORD error) {
        return "the class list could not be kept: " + path_ + ": " + windowsSystemText(error);
    };
    if (const DWORD error = makeFolder(pathFromUtf8(folder_))) {
        return failure(error);
    }
    if (const DWORD error = replaceWithText(
            pathFromUtf8(path_), pathFromUtf8(folder_ + "\\.class-list.json.new"), text)) {
        return failure(error);
    }
    return std::nullopt;
}

std::optional<std::string> ClassListStore::remove(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (!DeleteFileW(pathFromUtf8(path_).c_str()) && !isMissing(GetLastError())) {
        return "the class list could not be removed: " + path_ + ": " +
               windowsSystemText(GetLastError());
    }
    return std::nullopt;
}

ClassListStore::Loaded ClassListStore::load() {
    std::lock_guard lock(mutex_);
    const auto failure = [this](const std::string& reason) {
        return "the class list could not be read: " + path_ + ": " + reason;
    };
    std::string bytes;
    // A missing file is no failure: both members stay empty, which tells "nothing kept yet" from
    // "could not be read".
    if (const DWORD error = readWhole(pathFromUtf8(path_), bytes, kLargestList)) {
        if (isMissing(error)) {
            return {nullptr, std::nullopt};
        }
        return {nullptr, failure(windowsSystemText(error))};
    }
    // With exceptions switched off, the parser reports bad JSON as a discarded value, so this test
    // must come before the list is used.
    nlohmann::json list = nlohmann::json::parse(bytes, nullptr, false);
    if (list.is_discarded()) {
        return {nullptr, failure("it is not valid JSON")};
    }
    if (const auto problem = classListProblem(list)) {
        return {nullptr, failure(*problem)};
    }
    return {std::move(list), std::nullopt};
}

}  // namespace markhaven::services
