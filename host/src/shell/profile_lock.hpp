#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace markhaven::shell {

// Keeps a profile folder to one process while it lives: an exclusive lock
// (flock, or LockFileEx on Windows) on `instance.lock` inside the folder, which the system drops
// when the process ends, however it ends. Two processes on one profile would overwrite each other's
// files there.
class ProfileLock {
  public:
    enum class State { Held, HeldElsewhere, Unavailable };

    // Creates the folder (for the user alone) if it is missing and takes the lock. While
    // another process holds it, tries again until `patience` has passed, so
    // that a window still closing can finish writing its files.
    static ProfileLock take(const std::filesystem::path& folder,
                            std::chrono::milliseconds patience);

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&&) = delete;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

    State state() const { return state_; }
    // Why the lock is not held, with the lock file's path.
    const std::string& problem() const { return problem_; }

  private:
    ProfileLock(State state, int descriptor, std::string problem);

    State state_;
    int descriptor_;  // the lock file, open while held, -1 otherwise
    std::string problem_;
};

// The line to say at start when the profile folder cannot keep what the
// program stores there, or cannot be locked (`lockProblem`, the lock's
// problem when it is Unavailable); nothing when all is well. The program
// starts all the same: the pages work, only nothing they keep lasts.
std::optional<std::string> unusableProfile(const std::string& folder,
                                           const std::optional<std::string>& lockProblem);

}  // namespace markhaven::shell
