#include "services/draft_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "services/draft.hpp"
#include "services/system_text.hpp"

namespace markhaven::services {
namespace {

// Makes the folder and any missing folder above it, for the user alone.
int makeFolder(const std::string& folder) {
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos) {
            return 0;
        }
    }
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int readAll(const std::string& path, std::string& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    char buffer[16384];
    int error = 0;
    for (;;) {
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            error = read < 0 ? errno : 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
    close(fd);
    return error;
}

// A rename or a new name in the folder is on disk only once the folder is.
int syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = fsync(fd) != 0 ? errno : 0;
    close(fd);
    return error;
}

std::string timeStamp(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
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
    // The web view may have made the folder first, open to all; it holds scores.
    if (const int error = makeFolder(folder_); error != 0 || chmod(folder_.c_str(), 0700) != 0) {
        return failure(error != 0 ? error : errno);
    }
    // Made 0600 by mkostemp, and whole on disk before it takes the draft's name.
    std::string temporary = folder_ + "/.draft.json-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return failure(errno);
    }
    int error = writeAll(fd, text);
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), path_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return failure(error);
    }
    if (const int syncError = syncFolder(folder_)) {
        return failure(syncError);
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
