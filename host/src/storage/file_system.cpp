#include "storage/file_system.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/temporary_names.hpp"

namespace markhaven::services {
namespace {

std::string temporaryName(const std::string& folder) {
    return (folder == "/" ? "" : folder) + "/" + newTemporaryName();
}

// The file that takes the target's place: unnamed until it is complete where
// the file system allows, else named from the start and removed if unfinished.
struct NewFile {
    int fd = -1;
    std::string name;

    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (fd >= 0) {
            close(fd);
        }
        if (!name.empty()) {
            unlink(name.c_str());
        }
    }
};

int create(NewFile& file, const std::string& folder, mode_t mode) {
    file.fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (file.fd >= 0) {
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(folder);
        file.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file.fd >= 0) {
            file.name = std::move(name);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int takeIdentity(const NewFile& file, const struct stat& replaced) {
    struct stat made {};
    if (fstat(file.fd, &made) != 0) {
        return errno;
    }
    if ((made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid) &&
        fchown(file.fd, replaced.st_uid, replaced.st_gid) != 0) {
        return errno;
    }
    return fchmod(file.fd, replaced.st_mode & 07777 & ~kSetIdBits) != 0 ? errno : 0;
}

// fsync also reports the write errors that some file systems keep until then.
int fill(const NewFile& file, std::span<const std::uint8_t> contents) {
    if (const int error = writeAll(file.fd, contents, 0)) {
        return error;
    }
    return fsync(file.fd) != 0 ? errno : 0;
}

// An unnamed file is linked straight in when the path is free; over an
// existing file it is linked beside it under a temporary name, then renamed
// over it in one step.
int putInPlace(NewFile& file, const std::string& path) {
    if (file.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
        for (int attempt = 0; file.name.empty(); ++attempt) {
            std::string name = temporaryName(folderOf(path));
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                file.name = std::move(name);
            } else if (errno != EEXIST || attempt == 100) {
                return errno;
            }
        }
    }
    if (rename(file.name.c_str(), path.c_str()) != 0) {
        return errno;
    }
    file.name.clear();
    return 0;
}

}  // namespace

int readAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::uint8_t block[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            return EFBIG;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
}

int writeAll(int fd, std::span<const std::uint8_t> bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        at += written;
    }
    return 0;
}

int syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = fsync(fd) != 0 ? errno : 0;
    close(fd);
    return error;
}

int makePrivateFolder(const std::string& folder) {
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat entry {};
    if (lstat(folder.c_str(), &entry) != 0) {
        return errno;
    }
    if (S_ISLNK(entry.st_mode)) {
        // A link to a folder is left as the user made it.
        struct stat linked {};
        if (stat(folder.c_str(), &linked) != 0) {
            return errno;
        }
        return S_ISDIR(linked.st_mode) ? 0 : ENOTDIR;
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat found {};
    int error = fstat(fd, &found) != 0 ? errno : 0;
    // Permissions are only taken away: a folder the user made read-only stays so.
    if (error == 0 && (found.st_mode & 077) != 0 && fchmod(fd, found.st_mode & 07700) != 0) {
        error = errno;
    }
    close(fd);
    return error;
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

std::optional<ReplaceFailure> replaceFile(const std::string& path,
                                          std::span<const std::uint8_t> contents, mode_t mode,
                                          const struct stat* replaced) {
    using Step = ReplaceFailure::Step;
    const std::string folder = folderOf(path);
    NewFile file;
    if (const int error = create(file, folder, mode)) {
        return ReplaceFailure{Step::Create, error};
    }
    if (replaced != nullptr) {
        if (const int error = takeIdentity(file, *replaced)) {
            return ReplaceFailure{Step::TakeIdentity, error};
        }
    }
    if (const int error = fill(file, contents)) {
        return ReplaceFailure{Step::Write, error};
    }
    if (const int error = putInPlace(file, path)) {
        return ReplaceFailure{Step::PutInPlace, error};
    }
    if (const int error = syncFolder(folder)) {
        return ReplaceFailure{Step::SyncFolder, error};
    }
    return std::nullopt;
}

}  // namespace markhaven::services
