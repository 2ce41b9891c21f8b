#include "shell/profile_lock.hpp"

#include <thread>
#include <utility>
#include <variant>

#include "storage/platform_files.hpp"
#include "storage/profile_folder_check.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::shell {

namespace {

// With a patience of 3 seconds this allows at most about 60 tries.
constexpr auto kRetryInterval = std::chrono::milliseconds(50);

}  // namespace

ProfileLock ProfileLock::take(const std::filesystem::path& folder,
                              std::chrono::milliseconds patience) {
    using services::describe;
    const std::string folderText = services::utf8FromPath(folder);
    if (const auto made = services::makeProfileFolder(folderText); !made.ok()) {
        return {State::Unavailable, -1, folderText + ": " + describe(made.problem())};
    }

    const std::string file = services::utf8FromPath(folder / "instance.lock");
    const auto opened = services::openLockFile(file);
    if (!opened.ok()) {
        return {State::Unavailable, -1, file + ": " + describe(opened.problem())};
    }
    const int lockFile = opened.value();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto taken = services::lockWithoutWaiting(lockFile);
        if (taken.ok()) {
            return {State::Held, lockFile, ""};
        }
        const bool locked = taken.problem().kind == services::FileProblem::Kind::Locked;
        if (locked && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kRetryInterval);
            continue;
        }
        services::closeLockFile(lockFile);
        if (locked) {
            return {State::HeldElsewhere, -1,
                    "another Markhaven is running on the profile " + folderText + " (" + file +
                        " is locked)"};
        }
        return {State::Unavailable, -1, file + ": " + describe(taken.problem())};
    }
}

ProfileLock::ProfileLock(State state, int descriptor, std::string problem)
    : state_(state), descriptor_(descriptor), problem_(std::move(problem)) {}

// The source is left with -1; otherwise its destructor would close the file and give up the lock
// just moved.
ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : state_(other.state_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      problem_(std::move(other.problem_)) {}

ProfileLock::~ProfileLock() {
    if (descriptor_ >= 0) {
        services::closeLockFile(descriptor_);
    }
}

std::optional<std::string> unusableProfile(const std::string& folder,
                                           const std::optional<std::string>& lockProblem) {
    // A problem with the folder itself comes first; the lock's problem is told only when the
    // folder has none.
    if (auto problem = services::profileFolderProblem(folder)) {
        return problem;
    }
    if (lockProblem) {
        return "the profile cannot be locked (" + *lockProblem +
               "); settings and the draft will not be kept";
    }
    return std::nullopt;
}

}  // namespace markhaven::shell
