#include "storage/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <vector>

#include "storage/file_system.hpp"
#include "storage/in_place_journal.hpp"
#include "storage/owned_fd.hpp"
#include "storage/platform_files.hpp"
#include "storage/system_text.hpp"
#include "storage/temporary_names.hpp"

namespace markhaven::services {
namespace {

// How many links in a row are followed before giving up, as the kernel does.
constexpr int kMostLinksFollowed = 40;

// The name to write when `path` is a symbolic link: the file at the end of the
// chain. A link to nothing leads to the name it gives, which is then created.
Result<> followLinks(std::string& path) {
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat entry {};
        if (lstat(path.c_str(), &entry) != 0) {
            if (errno == ENOENT) {
                return {};
            }
            return problemOf(errno);
        }
        if (!S_ISLNK(entry.st_mode)) {
            return {};
        }
        std::vector<char> linked(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), linked.data(), linked.size());
        if (length < 0) {
            return problemOf(errno);
        }
        const std::string next(linked.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    return problemOf(ELOOP);
}

// Makes the open file hold exactly `bytes`, on disk.
Result<> overwrite(int fd, std::span<const std::uint8_t> bytes) {
    if (auto written = writeAll(fd, bytes, 0); !written.ok()) {
        return written;
    }
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        return problemOf(errno);
    }
    return doneUnless(fsync(fd) != 0);
}

// Writes into the existing file, for when a new file in its place would break
// its identity: other hard links, an owner or group this process cannot give,
// a folder that takes no new entries. The old bytes are kept in memory, not in
// a sibling copy: the folder may take no new entry, and a copy left by a crash
// would be a stray file where the user looks. Room for the new bytes is taken
// before the first old byte is overwritten, so a full disk fails with the file
// untouched; a later failure writes the old bytes back. A process killed in
// the middle leaves the file torn only until the next start, which puts the
// old bytes back from the copy kept in `journalFolder`. A file larger than any
// write makes (kLargestWrite) is refused, as its copy would be too.
// Answers the failure text, or nothing.
std::optional<std::string> writeInPlace(const std::string& path,
                                        std::span<const std::uint8_t> contents,
                                        std::string_view requestedPath,
                                        const std::string& journalFolder) {
    OwnedFd fd(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return "path: " + std::string(requestedPath) + ": " + systemText(errno);
    }
    struct stat opened {};
    if (fstat(fd.get(), &opened) != 0) {
        return systemText(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        return "path: " + std::string(requestedPath) + ": not a regular file";
    }
    std::vector<std::uint8_t> old;
    if (const auto read = readAll(fd.get(), old, kLargestWrite); !read.ok()) {
        return describe(read.problem());
    }
    // Kept before the file grows, so that a kill at any later moment leaves
    // bytes the journal can account for.
    InPlaceJournal journal(journalFolder);
    if (const auto kept = journal.keep(path, opened, old, contents); !kept.ok()) {
        return describe(kept.problem());
    }
    if (!contents.empty()) {
        if (const int error = posix_fallocate(fd.get(), 0, static_cast<off_t>(contents.size()))) {
            return systemText(error);
        }
    }
    if ((opened.st_mode & kSetIdBits) != 0 &&
        fchmod(fd.get(), opened.st_mode & 07777 & ~kSetIdBits) != 0) {
        return systemText(errno);
    }
    if (const auto written = overwrite(fd.get(), contents); !written.ok()) {
        if (const auto restored = overwrite(fd.get(), old); !restored.ok()) {
            return describe(written.problem()) +
                   "; the earlier contents could not be put back: " + describe(restored.problem());
        }
        return describe(written.problem());
    }
    if (const auto closed = fd.close(); !closed.ok()) {
        return describe(closed.problem());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     std::string_view requestedPath,
                                     const std::string& journalFolder) {
    const auto cannotOpen = [&](int error) {
        return "path: " + std::string(requestedPath) + ": " + systemText(error);
    };

    std::string path = target;
    if (const auto followed = followLinks(path); !followed.ok()) {
        return cannotOpen(followed.problem().code);
    }
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return cannotOpen(errno);
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return cannotOpen(EISDIR);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return "path: " + std::string(requestedPath) + ": not a regular file";
    }
    // Writing would change a file the user protected against writing.
    if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return cannotOpen(errno);
    }
    if (exists && existing.st_nlink > 1) {
        return writeInPlace(path, contents, requestedPath, journalFolder);
    }

    removeStrayTemporaries(folderOf(path), kStrayTemporaryAgeSeconds);
    // The mode 0666 lets the user's umask decide, as for any file a program creates.
    const auto failure = replaceFile(path, contents, 0666, exists ? &existing : nullptr);
    if (failure.ok()) {
        return std::nullopt;
    }
    using Step = ReplaceFailure::Step;
    const int error = failure.problem().problem.code;
    switch (failure.problem().step) {
        case Step::Create: {
            const bool folderTakesNoEntries = error == EACCES || error == EPERM;
            return exists && folderTakesNoEntries
                       ? writeInPlace(path, contents, requestedPath, journalFolder)
                       : cannotOpen(error);
        }
        case Step::TakeIdentity:
            return error == EPERM ? writeInPlace(path, contents, requestedPath, journalFolder)
                                  : systemText(error);
        case Step::PutInPlace:
            return cannotOpen(error);
        case Step::Write:
        case Step::SyncFolder:
            return systemText(error);
    }
    return systemText(error);
}

}  // namespace markhaven::services
