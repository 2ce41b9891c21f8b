#include "storage/file_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_system.hpp"
#include "storage/owned_fd.hpp"

namespace markhaven::services {

Result<std::vector<std::uint8_t>> readFile(const std::string& source,
                                           const std::optional<FileIdentity>& expected) {
    using Kind = FileProblem::Kind;
    // Not blocking: opening a FIFO would otherwise wait for a writer.
    const OwnedFd fd(open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return problemOf(errno);
    }
    struct stat opened {};
    if (fstat(fd.get(), &opened) != 0) {
        return problemOf(errno);
    }
    if (expected && *expected != FileIdentity{opened.st_dev, opened.st_ino}) {
        return FileProblem{Kind::NotTheChosenFile, 0};
    }
    if (S_ISDIR(opened.st_mode)) {
        return problemOf(EISDIR);
    }
    if (!S_ISREG(opened.st_mode)) {
        return FileProblem{Kind::NotRegular, EINVAL};
    }
    if (static_cast<std::size_t>(opened.st_size) > kLargestFileRead) {
        return problemOf(EFBIG);
    }
    // Read to the end rather than to the size seen: the file may be growing.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(opened.st_size));
    if (const auto read = readAll(fd.get(), bytes, kLargestFileRead); !read.ok()) {
        return read.problem();
    }
    return bytes;
}

}  // namespace markhaven::services
