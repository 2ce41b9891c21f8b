#include "services/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <vector>

#include "services/system_text.hpp"

namespace markhaven::services {
namespace {

constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;

// How many links in a row are followed before giving up, as the kernel does.
constexpr int kMostLinksFollowed = 40;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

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

int writeAll(int fd, std::span<const std::uint8_t> contents, off_t at) {
    while (!contents.empty()) {
        const ssize_t written = pwrite(fd, contents.data(), contents.size(), at);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        contents = contents.subspan(static_cast<std::size_t>(written));
        at += written;
    }
    return 0;
}

// Answers 0 or the error number.
int readAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::uint8_t block[64 * 1024];
    for (;;) {
        const ssize_t got = pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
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

// The file that takes the target's place. Unnamed until it is complete, so an
// interrupted write leaves nothing behind; named from the start only where the
// file system cannot make unnamed files.
struct NewFile {
    int fd = -1;
    std::string name;

    ~NewFile() {
        if (fd >= 0) {
            close(fd);
        }
        if (!name.empty()) {
            unlink(name.c_str());
        }
    }
};

// The mode 0666 lets the user's umask decide, as for any file a program creates.
// Answers 0 or the error number.
int create(NewFile& file, const std::string& folder) {
    file.fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file.fd >= 0) {
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(folder);
        file.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// Gives the new file the owner, group and permissions of the one it replaces.
// Answers EPERM when the owner or group cannot be given, 0 or the error number.
int takeIdentity(const NewFile& file, const struct stat& existing) {
    struct stat made {};
    if (fstat(file.fd, &made) != 0) {
        return errno;
    }
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(file.fd, existing.st_uid, existing.st_gid) != 0) {
        return errno;
    }
    if (fchmod(file.fd, existing.st_mode & 07777 & ~kSetIdBits) != 0) {
        return errno;
    }
    return 0;
}

// Writes the bytes and has them on disk before the file gets its name, so a
// crash cannot leave a short file behind; fsync also reports the write errors
// that some file systems keep until then. Answers 0 or the error number.
int fill(const NewFile& file, std::span<const std::uint8_t> contents) {
    if (const int error = writeAll(file.fd, contents, 0)) {
        return error;
    }
    return fsync(file.fd) != 0 ? errno : 0;
}

// Names the finished file as the target: linked in beside it under a temporary
// name, then renamed over it in one step.
int putInPlace(NewFile& file, const std::string& target) {
    if (file.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
        for (int attempt = 0; file.name.empty(); ++attempt) {
            std::string name = temporaryName(folderOf(target));
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                file.name = std::move(name);
            } else if (errno != EEXIST || attempt == 100) {
                return errno;
            }
        }
    }
    if (rename(file.name.c_str(), target.c_str()) != 0) {
        return errno;
    }
    file.name.clear();
    return 0;
}

// The rename is on disk only once the folder is. A folder that cannot be
// opened for reading cannot be synced; the file is in place all the same.
int syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    const int error = fsync(fd) != 0 ? errno : 0;
    close(fd);
    return error;
}

// Writes into the existing file, for when a new file in its place would break
// its identity: other hard links, an owner or group this process cannot give,
// a folder that takes no new entries. The old bytes are kept in memory, not in
// a sibling copy: the folder may take no new entry, and a copy left by a crash
// would be a stray file where the user looks. Room for the new bytes is taken
// before the first old byte is overwritten, so a full disk fails with the file
// untouched; a later failure writes the old bytes back. Only a process killed
// in the middle of this can leave the file torn: the price of keeping its
// identity, paid only where replacing it would lose that.
// Answers the failure text, or nothing.
std::optional<std::string> writeInPlace(const std::string& path,
                                        std::span<const std::uint8_t> contents,
                                        std::string_view requestedPath) {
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
    if (const int error = readAll(fd, old)) {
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
        writeAll(fd, old, 0);
        if (ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
            fsync(fd);
        }
        return fail(error);
    }
    return close(fd) != 0 ? std::optional(systemText(errno)) : std::nullopt;
}

}  // namespace

std::optional<std::string> writeFile(const std::string& target,
                                     std::span<const std::uint8_t> contents,
                                     std::string_view requestedPath) {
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
        return writeInPlace(path, contents, requestedPath);
    }

    NewFile file;
    if (const int error = create(file, folderOf(path))) {
        const bool folderTakesNoEntries = error == EACCES || error == EPERM;
        return exists && folderTakesNoEntries ? writeInPlace(path, contents, requestedPath)
                                              : cannotOpen(error);
    }
    if (exists) {
        if (const int error = takeIdentity(file, existing)) {
            return error == EPERM ? writeInPlace(path, contents, requestedPath) : systemText(error);
        }
    }
    if (const int error = fill(file, contents)) {
        return systemText(error);
    }
    if (const int error = putInPlace(file, path)) {
        return cannotOpen(error);
    }
    if (const int error = syncFolder(folderOf(path))) {
        return systemText(error);
    }
    return std::nullopt;
}

}  // namespace markhaven::services
