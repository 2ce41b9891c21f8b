/*
 * The Windows form of the profile lock, built on `LockFileEx`. `take` creates the folder, opens
 * the lock file and polls for an exclusive lock until the deadline. On success the handle stays
 * open inside the object, and closing it in the destructor releases the lock; on each failure path
 * it is already closed or was never opened.
 */
#include <windows.h>

#include <thread>
#include <utility>

#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"
#include "shell/profile_lock.hpp"

namespace markhaven::shell {

// Windows keeps kernel handles within 32 bits, so the lock file's handle fits
// the descriptor field (HandleToLong / LongToHandle).

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

// Takes the error code as an argument, since later system calls may overwrite the thread's last
// error.
std::string problemWith(const std::filesystem::path& path, DWORD error) {
    return services::utf8FromPath(path) + ": " + services::windowsSystemText(error);
}

}  // namespace

ProfileLock ProfileLock::take(const std::filesystem::path& folder,
                              std::chrono::milliseconds patience) {
    std::error_code error;
    // Also creates missing parents; a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return {State::Unavailable, -1, services::utf8FromPath(folder) + ": " + error.message()};
    }

    // All sharing is allowed, so a second process can open the file too and meets the conflict at
    // the lock, where it can be told apart and waited out.
    const std::filesystem::path file = folder / "instance.lock";
    // Not inherited: the web view's helper processes must not keep the lock.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return {State::Unavailable, -1, problemWith(file, GetLastError())};
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Offset zero with the largest length covers the whole file. A range beyond the end may be
        // locked, so an empty file works.
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                       MAXDWORD, &whole)) {
            return {State::Held, static_cast<int>(HandleToLong(handle)), ""};
        }
        // Fetched before sleeping or closing the handle, either of which could change it.
        const DWORD failure = GetLastError();
        if (failure == ERROR_LOCK_VIOLATION && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kRetryInterval);
            continue;
        }
        CloseHandle(handle);
        if (failure == ERROR_LOCK_VIOLATION) {
            return {State::HeldElsewhere, -1,
                    "another Markhaven is running on the profile " +
                        services::utf8FromPath(folder) + " (" + services::utf8FromPath(file) +
                        " is locked)"};
        }
        return {State::Unavailable, -1, problemWith(file, failure)};
    }
}

ProfileLock::ProfileLock(State state, int descriptor, std::string problem)
    : state_(state), descriptor_(descriptor), problem_(std::move(problem)) {}

// Leaves -1 behind, so that the moved-from object does not close the handle and drop the lock.
ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : state_(other.state_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      problem_(std::move(other.problem_)) {}

ProfileLock::~ProfileLock() {
    if (descriptor_ >= 0) {
        CloseHandle(LongToHandle(descriptor_));
    }
}

}  // namespace markhaven::shell
