#include "shell/profile_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "services/file_system.hpp"
#include "services/system_text.hpp"

namespace markhaven::shell {

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

}  // namespace

ProfileLock ProfileLock::take(const std::filesystem::path& folder,
                              std::chrono::milliseconds patience) {
    if (const int error = services::makePrivateFolder(folder.string())) {
        return {State::Unavailable, -1, folder.string() + ": " + services::systemText(error)};
    }

    const std::filesystem::path file = folder / "instance.lock";
    // Close-on-exec: the web view's helper processes must not keep the lock.
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return {State::Unavailable, -1, file.string() + ": " + services::systemText(errno)};
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return {State::Held, descriptor, ""};
        }
        const int failure = errno;
        if (failure == EINTR) {
            continue;
        }
        if (failure == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kRetryInterval);
            continue;
        }
        ::close(descriptor);
        if (failure == EWOULDBLOCK) {
            return {State::HeldElsewhere, -1,
                    "another Markhaven is running on the profile " + folder.string() + " (" +
                        file.string() + " is locked)"};
        }
        return {State::Unavailable, -1, file.string() + ": " + services::systemText(failure)};
    }
}

ProfileLock::ProfileLock(State state, int descriptor, std::string problem)
    : state_(state), descriptor_(descriptor), problem_(std::move(problem)) {}

ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : state_(other.state_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      problem_(std::move(other.problem_)) {}

ProfileLock::~ProfileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace markhaven::shell
