/*
 * Copies a file's old bytes aside before they are overwritten in place, and puts them back later
 * if that copy is still there. keep writes a header line and the bytes through replaceFile and
 * remembers the name in kept_, which finish deletes. After a kill finish never runs, so
 * restoreUnfinishedInPlaceWrites finds the copy by its name, reads it with readEntry and hands it
 * to putBack.
 */
#include "services/in_place_journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "services/file_system.hpp"

namespace markhaven::services {
namespace {

// keep builds names from these two and the restore looks for them, so a changed spelling would
// leave earlier copies unfound.
constexpr std::string_view kPrefix = "in-place-";
constexpr std::string_view kSuffix = ".journal";

// One line of JSON naming the file, then its old bytes as they were.
struct Entry {
    std::string path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::vector<std::uint8_t> old;
};

std::optional<Entry> readEntry(const std::string& journal) {
    const int fd = open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    struct stat found {};
    const bool read = fstat(fd, &found) == 0 && S_ISREG(found.st_mode) &&
                      readAll(fd, bytes, static_cast<std::size_t>(found.st_size)) == 0;
    close(fd);
    // The header is dumped on one line and JSON escapes a newline in the path, so the first
    // newline ends it, however many the old bytes hold.
    const auto lineEnd = std::find(bytes.begin(), bytes.end(), '\n');
    if (!read || lineEnd == bytes.end()) {
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails the
    // check below.
    const auto header = nlohmann::json::parse(bytes.begin(), lineEnd, nullptr, false);
    if (!header.is_object() || !header.contains("path") || !header["path"].is_string() ||
        !header.contains("device") || !header["device"].is_number_unsigned() ||
        !header.contains("inode") || !header["inode"].is_number_unsigned()) {
        return std::nullopt;
    }
    return Entry{header["path"].get<std::string>(),
                 header["device"].get<std::uint64_t>(),
                 header["inode"].get<std::uint64_t>(),
                 {lineEnd + 1, bytes.end()}};
}

bool putBack(const Entry& entry) {
    const int fd = open(entry.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    // Another file may have the path by now, so device and inode must both match before a byte is
    // written.
    const bool same = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      opened.st_dev == entry.device && opened.st_ino == entry.inode;
    // Truncating drops the tail of a longer new write: 500 old bytes put back over 900 new ones
    // end at 500.
    const bool restored = same && writeAll(fd, entry.old, 0) == 0 &&
                          ftruncate(fd, static_cast<off_t>(entry.old.size())) == 0 &&
                          fsync(fd) == 0;
    close(fd);
    return restored;
}

}  // namespace

int InPlaceJournal::keep(const std::string& path, const struct stat& opened,
                         std::span<const std::uint8_t> old) {
    if (folder_.empty()) {
        return 0;
    }
    if (const int error = makePrivateFolder(folder_)) {
        return error;
    }
    nlohmann::json header;
    header["path"] = path;
    header["device"] = static_cast<std::uint64_t>(opened.st_dev);
    header["inode"] = static_cast<std::uint64_t>(opened.st_ino);
    const std::string line = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::vector<std::uint8_t> bytes(line.begin(), line.end());
    bytes.push_back('\n');
    bytes.insert(bytes.end(), old.begin(), old.end());
    const std::string journal = folder_ + "/" + std::string(kPrefix) +
                                std::to_string(opened.st_dev) + "-" +
                                std::to_string(opened.st_ino) + std::string(kSuffix);
    if (const auto failure = replaceFile(journal, bytes, 0600, nullptr)) {
        return failure->error;
    }
    kept_ = journal;
    return 0;
}

void InPlaceJournal::finish() {
    if (!kept_.empty()) {
        unlink(kept_.c_str());
        // Makes the removal last. Otherwise a crash could bring the copy back, and the next start
        // would undo a finished write.
        syncFolder(folder_);
        kept_.clear();
    }
}

int restoreUnfinishedInPlaceWrites(const std::string& folder) {
    int restored = 0;
    std::error_code error;
    // A folder that cannot be opened gives no entries, so the answer is 0.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
            continue;
        }
        if (const auto entry = readEntry(file.path()); entry && putBack(*entry)) {
            ++restored;
        }
        std::filesystem::remove(file.path(), error);
    }
    return restored;
}

}  // namespace markhaven::services
