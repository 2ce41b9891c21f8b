#include "services/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace markhaven::services {
namespace {

std::string systemText(int error) {
    return std::system_category().message(error) + " (os error " + std::to_string(error) + ")";
}

std::string folderOf(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : target.substr(0, slash);
}

// A short name, so that a target name near the length limit still leaves room.
std::string temporaryName(const std::string& folder) {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string name = (folder == "/" ? "" : folder) + "/.markhaven-";
    for (int i = 0; i < 8; ++i) {
        name += letters[pick(random)];
    }
    return name;
}

// Opens a new file beside the target. The mode 0666 lets the user's umask
// decide, as for any file a program creates.
int createTemporary(const std::string& folder, std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = temporaryName(folder);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

int writeAll(int fd, std::span<const std::uint8_t> contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        contents = contents.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// Fills the temporary file; answers 0 or the error number.
int fill(int fd, std::span<const std::uint8_t> contents, const struct stat* existing) {
    // A replaced file keeps its permissions.
    if (existing != nullptr && fchmod(fd, existing->st_mode & 07777) != 0) {
        return errno;
    }
    if (const int error = writeAll(fd, contents)) {
        return error;
    }
    // On disk before the rename, so a crash cannot leave an empty file behind.
    if (fsync(fd) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

std::optional<std::string> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     std::string_view requestedPath) {
    const auto cannotOpen = [&](int error) {
        return "path: " + std::string(requestedPath) + ": " + systemText(error);
    };

    struct stat existing {};
    const bool exists = lstat(target.c_str(), &existing) == 0;
    const bool replacesFile = exists && S_ISREG(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode)) {
        return cannotOpen(EISDIR);
    }
    // Renaming would replace a file the user protected against writing.
    if (replacesFile && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return cannotOpen(errno);
    }

    std::string temporary;
    const int fd = createTemporary(folderOf(target), temporary);
    if (fd < 0) {
        return cannotOpen(errno);
    }
    const int fillError = fill(fd, contents, replacesFile ? &existing : nullptr);
    // Some file systems report a failed write only when the file is closed.
    const int closeError = close(fd) != 0 ? errno : 0;
    if (const int error = fillError != 0 ? fillError : closeError) {
        unlink(temporary.c_str());
        return systemText(error);
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return cannotOpen(error);
    }
    return std::nullopt;
}

}  // namespace markhaven::services
