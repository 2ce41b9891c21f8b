#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace markhaven::services {

// The absolute path in the system's own spelling, "." and empty components
// dropped and ".." applied, or nothing when the path is not absolute or holds
// a NUL character (see path_style.hpp).
std::optional<std::string> normalisedPath(std::string_view path);

// What a grant lets the pages do with a file.
enum class Access : unsigned { Read = 1, Write = 2, ReadWrite = 3 };

// Which file a path named: the same path later naming another file (swapped
// for a link, or replaced by another program) is not what the user chose.
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// A path the pages may use, normalised. A file granted on its own is bound to
// the file it named then (`identity`, nothing when there was none yet) or to
// the one the program last wrote there; an entry of a granted folder is not.
struct Grant {
    std::string path;
    bool bound = false;
    std::optional<FileIdentity> identity;

    // Whether `now`, the file the path names at the moment, may be used: the
    // bound file, or none (the file went; a new one may be made).
    bool admits(const std::optional<FileIdentity>& now) const {
        return !bound || !now || now == identity;
    }
};

// The paths the pages may use, each for its purpose: a file chosen in the open
// dialog may be read, one chosen in the save dialog written, and a file
// dropped on the window, like the direct entries of a dropped folder, both.
// Nothing is granted at start, and nothing is taken back until the process
// ends. Every comparison is between normalised paths, so ".", ".." and
// doubled separators cannot reach outside what was granted; on Windows letter
// case does not tell paths apart. Knows nothing of the file system: the
// callers say which file a path names.
class WriteScope {
  public:
    // Both answer false, granting nothing, when the path is not absolute.
    // Granting a path again adds to what it allows and binds it to `identity`.
    [[nodiscard]] bool allowFile(std::string_view path, Access access,
                                 std::optional<FileIdentity> identity);
    [[nodiscard]] bool allowFolder(std::string_view path);

    // The grant for using `path` as `use` asks, or nothing.
    std::optional<Grant> permit(std::string_view path, Access use) const;

    // After the program wrote a granted file anew, that file is the one granted.
    void rebind(const std::string& grantedPath, FileIdentity identity);

    // The failure text for a path that may not be used.
    static std::string refusal(std::string_view path);

  private:
    struct FileGrant {
        Access access;
        std::optional<FileIdentity> identity;
    };
    std::map<std::string, FileGrant, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
};

}  // namespace markhaven::services
