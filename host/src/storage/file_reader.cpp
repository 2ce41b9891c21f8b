#include "storage/file_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_system.hpp"
#include "storage/owned_fd.hpp"
#include "storage/system_text.hpp"

namespace markhaven::services {

std::optional<std::string> readFile(const std::string& source, std::vector<std::uint8_t>& bytes,
                                    std::string_view requestedPath,
                                    const std::optional<FileIdentity>& expected) {
    const std::string named = "path: " + std::string(requestedPath) + ": ";
    const auto systemFailure = [&](int error) { return named + systemText(error); };
    const std::string tooLarge = named + "the file is larger than 16 MiB";

    // Not blocking: opening a FIFO would otherwise wait for a writer.
    const OwnedFd fd(open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return systemFailure(errno);
    }
    struct stat opened {};
    if (fstat(fd.get(), &opened) != 0) {
        return systemFailure(errno);
    }
    if (expected && *expected != FileIdentity{opened.st_dev, opened.st_ino}) {
        return named + kNotTheChosenFile;
    }
    if (S_ISDIR(opened.st_mode)) {
        return systemFailure(EISDIR);
    }
    if (!S_ISREG(opened.st_mode)) {
        return named + "not a regular file";
    }
    if (static_cast<std::size_t>(opened.st_size) > kLargestFileRead) {
        return tooLarge;
    }
    // Read to the end rather than to the size seen: the file may be growing.
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(opened.st_size));
    if (const auto read = readAll(fd.get(), bytes, kLargestFileRead); !read.ok()) {
        return read.problem().kind == FileProblem::Kind::TooLarge
                   ? tooLarge
                   : systemFailure(read.problem().code);
    }
    return std::nullopt;
}

}  // namespace markhaven::services
