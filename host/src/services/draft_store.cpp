#include "services/draft_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "services/draft.hpp"
#include "services/file_system.hpp"
#include "services/system_text.hpp"

namespace markhaven::services {
namespace {

// The file, 0600, is read by the user alone.
constexpr mode_t kDraftMode = 0600;

// Larger than any class's draft: a bigger file is not one the page kept.
constexpr std::size_t kLargestDraft = std::size_t{16} * 1024 * 1024;

int readAll(const std::string& path, std::string& text) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    std::vector<std::uint8_t> bytes;
    const int error = services::readAll(fd, bytes, kLargestDraft);
    close(fd);
    text.assign(bytes.begin(), bytes.end());
    return error;
}

std::string timeStamp(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // Only the characters written: on failure strftime leaves the buffer undefined.
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return {text, length};
}

}  // namespace

DraftStore::DraftStore(std::string folder, Clock clock)
    : folder_(std::move(folder)), path_(folder_ + "/draft.json"), clock_(std::move(clock)) {}

bool DraftStore::superseded(std::uint64_t change) {
    if (change < lastMade_) {
        return true;
    }
    lastMade_ = change;
    return false;
}

std::optional<std::string> DraftStore::keep(std::uint64_t change, const std::string& text) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    const auto failure = [this](int error) {
        return "the draft could not be kept: " + path_ + ": " + systemText(error);
    };
    if (const int error = makePrivateFolder(folder_)) {
        return failure(error);
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (const auto replaceFailure = replaceFile(path_, bytes, kDraftMode, nullptr)) {
        return failure(replaceFailure->error);
    }
    return std::nullopt;
}

std::optional<std::string> DraftStore::discard(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (unlink(path_.c_str()) != 0 && errno != ENOENT) {
        return "the draft could not be removed: " + path_ + ": " + systemText(errno);
    }
    return std::nullopt;
}

int DraftStore::removeStrayFiles() {
    std::lock_guard lock(mutex_);
    int removed = removeStrayTemporaries(folder_, 0);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename();
        constexpr std::string_view kEarlierTemporary = ".draft.json-";
        if (name.starts_with(kEarlierTemporary) && name.size() == kEarlierTemporary.size() + 6 &&
            entry.is_regular_file(error) && std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

DraftStore::Loaded DraftStore::load() {
    std::lock_guard lock(mutex_);
    std::string bytes;
    if (const int error = readAll(path_, bytes)) {
        if (error == ENOENT) {
            return {nullptr, std::nullopt};
        }
        return {nullptr, setAside(systemText(error))};
    }
    nlohmann::json draft = nlohmann::json::parse(bytes, nullptr, false);
    std::optional<std::string> problem;
    if (bytes.empty()) {
        problem = "the file is empty";
    } else if (draft.is_discarded()) {
        problem = "it is not valid JSON";
    } else {
        problem = draftProblem(draft);
    }
    if (problem) {
        return {nullptr, setAside(*problem)};
    }
    return {std::move(draft), std::nullopt};
}

std::string DraftStore::setAside(const std::string& reason) {
    const std::string failure = "the draft could not be read (" + reason + ")";
    const std::string stamped = path_ + ".corrupt-" + timeStamp(clock_());
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        // Never over an earlier one: each holds scores someone may want back.
        if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return failure + " and was set aside as " + aside;
        }
        if (errno != EEXIST) {
            return failure + " and could not be set aside: " + path_ + ": " + systemText(errno);
        }
    }
}

}  // namespace markhaven::services
