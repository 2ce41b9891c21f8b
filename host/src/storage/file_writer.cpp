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
#include "storage/platform_files.hpp"
#include "storage/system_text.hpp"
#include "storage/temporary_names.hpp"

namespace markhaven::services {
namespace {

// How many links in a row are followed before giving up, as the kernel does.
constexpr int kMostLinksFollowed = 40;

// The name to write when `path` is a symbolic link: the file at the end of the
// chain. A link to nothing leads to the name it gives, which is then created.
// Answers 0 or the error number.
int followLinks(std::string& path) {
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat entry {};
        if (lstat(path.c_str(), &entry) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(entry.st_mode)) {
            return 0;
        }
        std::vector<char> linked(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), linked.data(), linked.size());
        if (length < 0) {
            return errno;
        }
        const std::string next(linked.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    return ELOOP;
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
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return "path: " + std::string(requestedPath) + ": " + systemText(errno);
    }
    const auto fail = [fd](int error) {
        close(fd);
        return systemText(error);
    };
    struct stat opened {};
    if (fstat(fd, &opened) != 0) {
        return fail(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        close(fd);
        return "path: " + std::string(requestedPath) + ": not a regular file";
    }
    std::vector<std::uint8_t> old;
    if (const int error = readAll(fd, old, kLargestWrite)) {
        return fail(error);
    }
    // Kept before the file grows, so that a kill at any later moment leaves
    // bytes the journal can account for.
    InPlaceJournal journal(journalFolder);
    if (const int error = journal.keep(path, opened, old, contents)) {
        return fail(error);
    }
    if (!contents.empty()) {
        if (const int error = posix_fallocate(fd, 0, static_cast<off_t>(contents.size()))) {
            return fail(error);
        }
    }
    if ((opened.st_mode & kSetIdBits) != 0 &&
        fchmod(fd, opened.st_mode & 07777 & ~kSetIdBits) != 0) {
        return fail(errno);
    }
    int error = writeAll(fd, contents, 0);
    if (error == 0 && ftruncate(fd, static_cast<off_t>(contents.size())) != 0) {
        error = errno;
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (error != 0) {
        int restoreError = writeAll(fd, old, 0);
        if (restoreError == 0 && ftruncate(fd, static_cast<off_t>(old.size())) != 0) {
            restoreError = errno;
        }
        if (restoreError == 0 && fsync(fd) != 0) {
            restoreError = errno;
        }
        if (restoreError != 0) {
            close(fd);
            return systemText(error) +
                   "; the earlier contents could not be put back: " + systemText(restoreError);
        }
        return fail(error);
    }
    return close(fd) != 0 ? std::optional(systemText(errno)) : std::nullopt;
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
    if (const int error = followLinks(path)) {
        return cannotOpen(error);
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
    if (!failure) {
        return std::nullopt;
    }
    using Step = ReplaceFailure::Step;
    switch (failure->step) {
        case Step::Create: {
            const bool folderTakesNoEntries = failure->error == EACCES || failure->error == EPERM;
            return exists && folderTakesNoEntries
                       ? writeInPlace(path, contents, requestedPath, journalFolder)
                       : cannotOpen(failure->error);
        }
        case Step::TakeIdentity:
            return failure->error == EPERM
                       ? writeInPlace(path, contents, requestedPath, journalFolder)
                       : systemText(failure->error);
        case Step::PutInPlace:
            return cannotOpen(failure->error);
        case Step::Write:
        case Step::SyncFolder:
            return systemText(failure->error);
    }
    return systemText(failure->error);
}

}  // namespace markhaven::services
