#include "storage/platform_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <vector>

#include "storage/file_system.hpp"
#include "storage/owned_fd.hpp"
#include "storage/system_text.hpp"
#include "storage/temporary_names.hpp"

namespace markhaven::services {
namespace {

// What the files kept in the profile folder may be: the user's alone.
constexpr mode_t kPrivateFileMode = 0600;

}  // namespace

std::string describe(const FileProblem& problem) {
    return systemText(problem.code);
}

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

bool holdsOtherThanFolder(const std::string& path) {
    struct stat found {};
    return stat(path.c_str(), &found) == 0 && !S_ISDIR(found.st_mode);
}

Result<> makeProfileFolder(const std::string& folder) {
    return makePrivateFolder(folder);
}

Result<> refusesNewEntries(const std::string& folder) {
    return doneUnless(access(folder.c_str(), W_OK | X_OK) != 0);
}

FileRead readRegularFile(const std::string& path, std::size_t limit) {
    FileRead read;
    // Not blocking: opening a FIFO would otherwise wait for a writer.
    const OwnedFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        read.problem = problemOf(errno);
        return read;
    }
    struct stat opened {};
    if (fstat(fd.get(), &opened) != 0) {
        read.problem = problemOf(errno);
        return read;
    }
    read.identity = FileIdentity{opened.st_dev, opened.st_ino};
    if (S_ISDIR(opened.st_mode)) {
        read.problem = problemOf(EISDIR);
    } else if (!S_ISREG(opened.st_mode)) {
        read.problem = FileProblem{FileProblem::Kind::NotRegular, EINVAL};
    } else if (static_cast<std::size_t>(opened.st_size) > limit) {
        read.problem = problemOf(EFBIG);
    } else {
        std::vector<std::uint8_t> bytes;
        if (const auto done = readAll(fd.get(), bytes, limit); !done.ok()) {
            read.problem = done.problem();
        }
        read.bytes.assign(bytes.begin(), bytes.end());
    }
    return read;
}

Result<> replaceWhole(const std::string& path, std::string_view bytes) {
    const std::span contents(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (const auto replaced = replaceFile(path, contents, kPrivateFileMode, nullptr);
        !replaced.ok()) {
        return replaced.problem().problem;
    }
    return {};
}

Result<> removeFile(const std::string& path) {
    return doneUnless(unlink(path.c_str()) != 0);
}

Result<> renameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        return problemOf(errno);
    }
    // The rename is done; a folder that cannot be synced leaves it to the
    // file system's own time.
    static_cast<void>(syncFolder(folderOf(to)));
    return {};
}

int removeStrayTemporaries(const std::string& folder, int age) {
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        return 0;
    }
    const std::time_t latest = std::time(nullptr) - age;
    int removed = 0;
    // readdir shares nothing between streams, and this one is ours alone.
    while (const dirent* entry = readdir(entries)) {  // NOLINT(concurrency-mt-unsafe)
        struct stat found {};
        if (!isTemporaryName(entry->d_name) ||
            fstatat(dirfd(entries), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        // An age of 0 takes every temporary: a file's stamp may run a moment
        // ahead of the clock time() reads.
        if (S_ISREG(found.st_mode) && found.st_uid == geteuid() &&
            (age <= 0 || found.st_mtime <= latest) &&
            unlinkat(dirfd(entries), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    closedir(entries);
    return removed;
}

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

Result<int> openLockFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFileMode);
    if (descriptor < 0) {
        return problemOf(errno);
    }
    return descriptor;
}

Result<> lockWithoutWaiting(int lockFile) {
    for (;;) {
        if (flock(lockFile, LOCK_EX | LOCK_NB) == 0) {
            return {};
        }
        if (errno != EINTR) {
            return problemOf(errno);
        }
    }
}

void closeLockFile(int lockFile) {
    close(lockFile);
}

}  // namespace markhaven::services
