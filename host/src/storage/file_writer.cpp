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

using Step = WriteProblem::Step;

WriteProblem reaching(FileProblem problem) {
    return {Step::Reaching, problem};
}

WriteProblem writing(FileProblem problem) {
    return {Step::Writing, problem};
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
Result<void, WriteProblem> writeInPlace(const std::string& path,
                                        std::span<const std::uint8_t> contents,
                                        const std::string& journalFolder) {
    OwnedFd fd(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return reaching(problemOf(errno));
    }
    struct stat opened {};
    if (fstat(fd.get(), &opened) != 0) {
        return writing(problemOf(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return reaching({FileProblem::Kind::NotRegular, EINVAL});
    }
    std::vector<std::uint8_t> old;
    if (const auto read = readAll(fd.get(), old, kLargestWrite); !read.ok()) {
        return writing(read.problem());
    }
    // Kept before the file grows, so that a kill at any later moment leaves
    // bytes the journal can account for.
    InPlaceJournal journal(journalFolder);
    if (const auto kept = journal.keep(path, opened, old, contents); !kept.ok()) {
        return writing(kept.problem());
    }
    if (!contents.empty()) {
        if (const int error = posix_fallocate(fd.get(), 0, static_cast<off_t>(contents.size()))) {
            return writing(problemOf(error));
        }
    }
    if ((opened.st_mode & kSetIdBits) != 0 &&
        fchmod(fd.get(), opened.st_mode & 07777 & ~kSetIdBits) != 0) {
        return writing(problemOf(errno));
    }
    if (const auto written = overwrite(fd.get(), contents); !written.ok()) {
        WriteProblem problem = writing(written.problem());
        if (const auto restored = overwrite(fd.get(), old); !restored.ok()) {
            problem.notPutBack = restored.problem();
        }
        return problem;
    }
    if (const auto closed = fd.close(); !closed.ok()) {
        return writing(closed.problem());
    }
    return {};
}

}  // namespace

Result<void, WriteProblem> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     const std::string& journalFolder) {
    std::string path = target;
    if (const auto followed = followLinks(path); !followed.ok()) {
        return reaching(followed.problem());
    }
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return reaching(problemOf(errno));
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return reaching(problemOf(EISDIR));
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return reaching({FileProblem::Kind::NotRegular, EINVAL});
    }
    // Writing would change a file the user protected against writing.
    if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return reaching(problemOf(errno));
    }
    if (exists && existing.st_nlink > 1) {
        return writeInPlace(path, contents, journalFolder);
    }

    removeStrayTemporaries(folderOf(path), kStrayTemporaryAgeSeconds);
    // The mode 0666 lets the user's umask decide, as for any file a program creates.
    const auto replaced = replaceFile(path, contents, 0666, exists ? &existing : nullptr);
    if (replaced.ok()) {
        return {};
    }
    const FileProblem& problem = replaced.problem().problem;
    switch (replaced.problem().step) {
        case ReplaceFailure::Step::Create: {
            const bool folderTakesNoEntries = problem.code == EACCES || problem.code == EPERM;
            if (exists && folderTakesNoEntries) {
                return writeInPlace(path, contents, journalFolder);
            }
            return reaching(problem);
        }
        case ReplaceFailure::Step::TakeIdentity:
            if (problem.code == EPERM) {
                return writeInPlace(path, contents, journalFolder);
            }
            return writing(problem);
        case ReplaceFailure::Step::PutInPlace:
            return reaching(problem);
        case ReplaceFailure::Step::Write:
        case ReplaceFailure::Step::SyncFolder:
            break;
    }
    return writing(problem);
}

}  // namespace markhaven::services
