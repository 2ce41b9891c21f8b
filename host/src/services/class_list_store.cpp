#include "services/class_list_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <span>
#include <vector>

#include "services/class_list.hpp"
#include "services/file_system.hpp"
#include "services/system_text.hpp"

namespace markhaven::services {
namespace {

constexpr mode_t kListMode = 0600;

// Larger than any list the page keeps (100,000 students of long names).
constexpr std::size_t kLargestList = std::size_t{64} * 1024 * 1024;

// Reads a regular file only: a pipe or a device put in its place would hold
// the worker forever, so the open does not wait for one.
int readRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    int error = fstat(fd, &status) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(status.st_mode)) {
        error = EINVAL;
    }
    if (error == 0) {
        error = readAll(fd, bytes, kLargestList);
    }
    close(fd);
    return error;
}

}  // namespace

ClassListStore::ClassListStore(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/class-list.json") {}

// Call with mutex_ held. If change 3 runs before change 2, lastMade_ is 3 and 2 is skipped. The
// number is recorded before the file work, so even a change that then fails supersedes older ones.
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
    const auto failure = [this](int error) {
        return "the class list could not be kept: " + path_ + ": " + systemText(error);
    };
    if (const int error = makePrivateFolder(folder_)) {
        return failure(error);
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (const auto replaceFailure = replaceFile(path_, bytes, kListMode, nullptr)) {
        return failure(replaceFailure->error);
    }
    return std::nullopt;
}

std::optional<std::string> ClassListStore::remove(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (unlink(path_.c_str()) != 0 && errno != ENOENT) {
        return "the class list could not be removed: " + path_ + ": " + systemText(errno);
    }
    return std::nullopt;
}

ClassListStore::Loaded ClassListStore::load() {
    std::lock_guard lock(mutex_);
    const auto failure = [this](const std::string& reason) {
        return "the class list could not be read: " + path_ + ": " + reason;
    };
    std::vector<std::uint8_t> bytes;
    if (const int error = readRegularFile(path_, bytes)) {
        if (error == ENOENT) {
            return {nullptr, std::nullopt};
        }
        return {nullptr, failure(systemText(error))};
    }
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
