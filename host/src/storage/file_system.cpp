#include "storage/file_system.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/owned_fd.hpp"
#include "storage/temporary_names.hpp"

namespace markhaven::services {
namespace {

std::string temporaryName(const std::string& folder) {
    return (folder == "/" ? "" : folder) + "/" + newTemporaryName();
}

// The file that takes the target's place: unnamed until it is complete where
// the file system allows, else named from the start and removed if unfinished.
struct NewFile {
    OwnedFd fd;
    std::string name;

    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!name.empty()) {
            unlink(name.c_str());
        }
    }
};

Result<> create(NewFile& file, const std::string& folder, mode_t mode) {
    file.fd = OwnedFd(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.fd.valid()) {
        return {};
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return problemOf(errno);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(folder);
        file.fd = OwnedFd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file.fd.valid()) {
            file.name = std::move(name);
            return {};
        }
        if (errno != EEXIST) {
            return problemOf(errno);
        }
    }
    return problemOf(EEXIST);
}

Result<> takeIdentity(const NewFile& file, const struct stat& replaced) {
    struct stat made {};
    if (fstat(file.fd.get(), &made) != 0) {
        return problemOf(errno);
    }
    if ((made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid) &&
        fchown(file.fd.get(), replaced.st_uid, replaced.st_gid) != 0) {
        return problemOf(errno);
    }
    return doneUnless(fchmod(file.fd.get(), replaced.st_mode & 07777 & ~kSetIdBits) != 0);
}

// fsync also reports the write errors that some file systems keep until then.
Result<> fill(const NewFile& file, std::span<const std::uint8_t> contents) {
    if (auto written = writeAll(file.fd.get(), contents, 0); !written.ok()) {
        return written;
    }
    return doneUnless(fsync(file.fd.get()) != 0);
}

// An unnamed file is linked straight in when the path is free; over an
// existing file it is linked beside it under a temporary name, then renamed
// over it in one step.
Result<> putInPlace(NewFile& file, const std::string& path) {
    if (file.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd.get());
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return {};
        }
        if (errno != EEXIST) {
            return problemOf(errno);
        }
        for (int attempt = 0; file.name.empty(); ++attempt) {
            std::string name = temporaryName(folderOf(path));
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                file.name = std::move(name);
            } else if (errno != EEXIST || attempt == 100) {
                return problemOf(errno);
            }
        }
    }
    if (rename(file.name.c_str(), path.c_str()) != 0) {
        return problemOf(errno);
    }
    file.name.clear();
    return {};
}

}  // namespace

Result<> readAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::uint8_t block[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return problemOf(errno);
        }
        if (got == 0) {
            return {};
        }
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            return problemOf(EFBIG);
        }
        bytes.insert(bytes.end(), block, block + got);
    }
}

Result<> writeAll(int fd, std::span<const std::uint8_t> bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return problemOf(errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        at += written;
    }
    return {};
}

Result<> syncFolder(const std::string& folder) {
    const OwnedFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return problemOf(errno);
    }
    return doneUnless(fsync(fd.get()) != 0);
}

Result<> makePrivateFolder(const std::string& folder) {
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return problemOf(errno);
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat entry {};
    if (lstat(folder.c_str(), &entry) != 0) {
        return problemOf(errno);
    }
    if (S_ISLNK(entry.st_mode)) {
        // A link to a folder is left as the user made it.
        struct stat linked {};
        if (stat(folder.c_str(), &linked) != 0) {
            return problemOf(errno);
        }
        if (!S_ISDIR(linked.st_mode)) {
            return problemOf(ENOTDIR);
        }
        return {};
    }
    const OwnedFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        return problemOf(errno);
    }
    struct stat found {};
    if (fstat(fd.get(), &found) != 0) {
        return problemOf(errno);
    }
    // Permissions are only taken away: a folder the user made read-only stays so.
    return doneUnless((found.st_mode & 077) != 0 && fchmod(fd.get(), found.st_mode & 07700) != 0);
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) {
        return std::nullopt;
    }
    return FileIdentity{found.st_dev, found.st_ino};
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

Result<void, ReplaceFailure> replaceFile(const std::string& path,
                                         std::span<const std::uint8_t> contents, mode_t mode,
                                         const struct stat* replaced) {
    using Step = ReplaceFailure::Step;
    const std::string folder = folderOf(path);
    NewFile file;
    if (const auto created = create(file, folder, mode); !created.ok()) {
        return ReplaceFailure{Step::Create, created.problem()};
    }
    if (replaced != nullptr) {
        if (const auto taken = takeIdentity(file, *replaced); !taken.ok()) {
            return ReplaceFailure{Step::TakeIdentity, taken.problem()};
        }
    }
    if (const auto filled = fill(file, contents); !filled.ok()) {
        return ReplaceFailure{Step::Write, filled.problem()};
    }
    if (const auto placed = putInPlace(file, path); !placed.ok()) {
        return ReplaceFailure{Step::PutInPlace, placed.problem()};
    }
    if (const auto synced = syncFolder(folder); !synced.ok()) {
        return ReplaceFailure{Step::SyncFolder, synced.problem()};
    }
    return {};
}

}  // namespace markhaven::services
