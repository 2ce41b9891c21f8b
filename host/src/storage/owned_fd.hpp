#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "storage/file_result.hpp"

namespace markhaven::services {

// The problem an errno names, in the kinds the callers act on.
inline FileProblem problemOf(int error) {
    using Kind = FileProblem::Kind;
    switch (error) {
        case ENOENT:
            return {Kind::Missing, error};
        case EEXIST:
            return {Kind::AlreadyThere, error};
        case EISDIR:
            return {Kind::Folder, error};
        case EFBIG:
            return {Kind::TooLarge, error};
        case EWOULDBLOCK:
            return {Kind::Locked, error};
        default:
            return {Kind::Other, error};
    }
}

// Done, or the problem errno names when the call `failed`.
inline Result<> doneUnless(bool failed) {
    if (failed) {
        return problemOf(errno);
    }
    return {};
}

// A file descriptor this code opened, closed when it goes, on every path out.
class OwnedFd {
  public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    OwnedFd(OwnedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // Closes now, for a caller that must hear what close says (a file system
    // may report a write's failure only then).
    Result<> close() {
        const int fd = std::exchange(fd_, -1);
        return doneUnless(fd >= 0 && ::close(fd) != 0);
    }

  private:
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    int fd_ = -1;
};

}  // namespace markhaven::services
