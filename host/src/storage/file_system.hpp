#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "storage/file_identity.hpp"
#include "storage/file_result.hpp"
#include "storage/write_scope.hpp"

// The file work every store and writer shares on POSIX. Functions answer
// whether they were done, or the problem, and never leave a descriptor open.
namespace markhaven::services {

// The set-user-ID and set-group-ID bits, which a file loses when its contents
// are replaced, as the kernel takes them away on a write.
inline constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;

// Reads from `fd` to its end into `bytes`. TooLarge (EFBIG) once more than
// `limit` bytes are there, so a file that never ends cannot fill memory.
Result<> readAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit);

// Writes all of `bytes` to `fd`, from offset `at`.
Result<> writeAll(int fd, std::span<const std::uint8_t> bytes, off_t at);

// Has the folder's entries on disk: a new name or a rename is durable only
// once its folder is. A folder that cannot be opened is reported.
Result<> syncFolder(const std::string& folder);

// Makes `folder` and any missing folder above it, each readable by the user
// alone, and makes an existing `folder` so too by taking away what others may
// do there: the web view may have made it open to all, and it holds pupils'
// scores. A folder reached through a symbolic link is the user's own
// arrangement and keeps its permissions. ENOTDIR: something else is there.
Result<> makePrivateFolder(const std::string& folder);

// The folder part of a path: "/a/b" gives "/a", "/a" gives "/".
std::string folderOf(const std::string& path);

// The step of a replace that failed, with its problem.
struct ReplaceFailure {
    enum class Step { Create, TakeIdentity, Write, PutInPlace, SyncFolder };
    Step step;
    FileProblem problem;
};

// Puts a new file holding `contents` at `path`, in one step: a reader sees the
// old file or the new one, and a crash or kill at any moment leaves one of
// them whole. The new file is written unnamed (O_TMPFILE) and linked in once
// complete; only where the file system cannot make unnamed files is it named
// from the start, as a temporary that removeStrayTemporaries
// (platform_files.hpp) finds. The new
// file takes `replaced`'s owner, group and permissions (set-ID bits dropped)
// when given, else `mode` less the umask.
Result<void, ReplaceFailure> replaceFile(const std::string& path,
                                         std::span<const std::uint8_t> contents, mode_t mode,
                                         const struct stat* replaced);

}  // namespace markhaven::services
