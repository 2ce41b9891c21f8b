#include "storage/in_place_journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "storage/file_system.hpp"
#include "storage/file_writer.hpp"
#include "storage/owned_fd.hpp"
#include "storage/platform_files.hpp"

namespace markhaven::services {
namespace {

constexpr std::string_view kPrefix = "in-place-";
constexpr std::string_view kSuffix = ".journal";
// The header line names a path, which JSON may write six bytes a byte.
constexpr std::size_t kLongestHeader = std::size_t{64} * 1024;
// The old bytes are at most what a write makes (a larger file is not written
// in place), and so are the new ones.
constexpr std::size_t kLargestJournal = kLongestHeader + 2 * kLargestWrite;

// One line of JSON naming the file and the two sizes, then the old bytes as
// they were, then the new bytes.
struct Entry {
    std::string path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::vector<std::uint8_t> bytes;
    std::size_t oldAt = 0;
    std::size_t oldSize = 0;
    std::size_t newSize = 0;

    std::span<const std::uint8_t> old() const { return {bytes.data() + oldAt, oldSize}; }
    std::span<const std::uint8_t> written() const {
        return {bytes.data() + oldAt + oldSize, newSize};
    }
};

bool isSize(const nlohmann::json& header, const char* name) {
    return header.contains(name) && header[name].is_number_unsigned() &&
           header[name].get<std::uint64_t>() <= kLargestWrite;
}

// Refuses a journal that is no regular file, larger than any write makes (a
// sparse one is refused by its size before anything is read), or whose parts
// do not add up.
std::optional<Entry> readEntry(const std::string& journal) {
    const OwnedFd fd(open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return std::nullopt;
    }
    Entry entry;
    struct stat found {};
    const bool read = fstat(fd.get(), &found) == 0 && S_ISREG(found.st_mode) &&
                      static_cast<std::uint64_t>(found.st_size) <= kLargestJournal &&
                      readAll(fd.get(), entry.bytes, kLargestJournal).ok();
    const auto lineEnd = std::find(entry.bytes.begin(), entry.bytes.end(), '\n');
    if (!read || lineEnd == entry.bytes.end()) {
        return std::nullopt;
    }
    const auto header = nlohmann::json::parse(entry.bytes.begin(), lineEnd, nullptr, false);
    if (!header.is_object() || !header.contains("path") || !header["path"].is_string() ||
        !header.contains("device") || !header["device"].is_number_unsigned() ||
        !header.contains("inode") || !header["inode"].is_number_unsigned() ||
        !isSize(header, "oldSize") || !isSize(header, "newSize")) {
        return std::nullopt;
    }
    entry.path = header["path"].get<std::string>();
    entry.device = header["device"].get<std::uint64_t>();
    entry.inode = header["inode"].get<std::uint64_t>();
    entry.oldAt = static_cast<std::size_t>(lineEnd - entry.bytes.begin()) + 1;
    entry.oldSize = header["oldSize"].get<std::size_t>();
    entry.newSize = header["newSize"].get<std::size_t>();
    if (entry.bytes.size() != entry.oldAt + entry.oldSize + entry.newSize ||
        !entry.path.starts_with('/')) {
        return std::nullopt;
    }
    return entry;
}

std::string timeStamp() {
    const std::tm local = localTime(std::time(nullptr));
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return {text, length};
}

// Writes `bytes` to a new file in `folder` named after `name` ("成绩.csv"
// gives "成绩.recovered-<stamp>.csv"), never over an existing one. Answers
// its path, or nothing.
std::optional<std::string> keepCopy(const std::string& folder, const std::string& name,
                                    std::span<const std::uint8_t> bytes) {
    const std::filesystem::path named(name);
    const std::string stem = named.stem().string();
    const std::string extension = named.extension().string();
    for (int n = 0; n < 100; ++n) {
        const std::string copy = folder + "/" + stem + ".recovered-" + timeStamp() +
                                 (n == 0 ? "" : "-" + std::to_string(n)) + extension;
        OwnedFd fd(open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid() && errno == EEXIST) {
            continue;
        }
        if (!fd.valid()) {
            return std::nullopt;
        }
        const bool kept = writeAll(fd.get(), bytes, 0).ok() && fsync(fd.get()) == 0;
        fd = OwnedFd();
        if (!kept || !syncFolder(folder).ok()) {
            unlink(copy.c_str());
            return std::nullopt;
        }
        return copy;
    }
    return std::nullopt;
}

// What the file the journal names holds, if it is still that file.
struct Named {
    OwnedFd fd;
    std::vector<std::uint8_t> bytes;
};

// Opens the named file and reads it, when it is still the file written (same
// device and inode) and has the size of the old bytes or of the new ones;
// a file of any other size cannot be a torn write and is not read.
std::optional<TornWrite> openNamed(const Entry& entry, Named& named) {
    named.fd = OwnedFd(open(entry.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!named.fd.valid()) {
        return std::nullopt;
    }
    struct stat opened {};
    if (fstat(named.fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != entry.device || opened.st_ino != entry.inode) {
        return std::nullopt;
    }
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    if (size != entry.oldSize && size != entry.newSize) {
        return TornWrite::Changed;
    }
    if (!readAll(named.fd.get(), named.bytes, kLargestWrite).ok()) {
        return std::nullopt;
    }
    return judgeTornWrite(entry.old(), entry.written(), named.bytes);
}

bool putBack(int fd, std::span<const std::uint8_t> old) {
    return writeAll(fd, old, 0).ok() && ftruncate(fd, static_cast<off_t>(old.size())) == 0 &&
           fsync(fd) == 0;
}

// Mends the one file a journal names, as its bytes allow. Answers whether the
// journal may go: not while it holds old bytes that could be neither put back
// nor kept as a copy, which the next start tries again.
bool mend(const Entry& entry, const std::string& profile, UnfinishedWrites& mended) {
    Named named;
    const auto verdict = openNamed(entry, named);
    const bool putBackNow = verdict == TornWrite::Torn && putBack(named.fd.get(), entry.old());
    named.fd = OwnedFd();
    if (verdict == TornWrite::Torn) {
        mended.restored += putBackNow ? 1 : 0;
        return putBackNow;
    }
    if (verdict != TornWrite::Changed) {
        return true;
    }
    const std::string name = std::filesystem::path(entry.path).filename().string();
    auto copy = keepCopy(folderOf(entry.path), name, entry.old());
    if (!copy) {
        copy = keepCopy(profile, name, entry.old());
    }
    if (copy) {
        mended.recovered.push_back({entry.path, std::move(*copy)});
    }
    return copy.has_value();
}

}  // namespace

TornWrite judgeTornWrite(std::span<const std::uint8_t> old, std::span<const std::uint8_t> written,
                         std::span<const std::uint8_t> found) {
    const auto same = [](std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
        return std::ranges::equal(a, b);
    };
    if (same(found, written)) {
        return TornWrite::Finished;
    }
    if (same(found, old)) {
        return TornWrite::Untouched;
    }
    if (found.size() != old.size() && found.size() != written.size()) {
        return TornWrite::Changed;
    }
    const std::size_t common = std::min(found.size(), written.size());
    const auto from = static_cast<std::size_t>(
        std::ranges::mismatch(found.first(common), written).in1 - found.begin());
    for (std::size_t at = from; at < found.size(); ++at) {
        if (found[at] != (at < old.size() ? old[at] : 0)) {
            return TornWrite::Changed;
        }
    }
    return TornWrite::Torn;
}

Result<> InPlaceJournal::keep(const std::string& path, const struct stat& opened,
                              std::span<const std::uint8_t> old,
                              std::span<const std::uint8_t> written) {
    if (folder_.empty()) {
        return {};
    }
    if (auto made = makePrivateFolder(folder_); !made.ok()) {
        return made;
    }
    nlohmann::json header;
    header["path"] = path;
    header["device"] = static_cast<std::uint64_t>(opened.st_dev);
    header["inode"] = static_cast<std::uint64_t>(opened.st_ino);
    header["oldSize"] = old.size();
    header["newSize"] = written.size();
    const std::string line = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (line.size() >= kLongestHeader) {
        return problemOf(ENAMETOOLONG);
    }
    std::vector<std::uint8_t> bytes(line.begin(), line.end());
    bytes.push_back('\n');
    bytes.insert(bytes.end(), old.begin(), old.end());
    bytes.insert(bytes.end(), written.begin(), written.end());
    const std::string journal = folder_ + "/" + std::string(kPrefix) +
                                std::to_string(opened.st_dev) + "-" +
                                std::to_string(opened.st_ino) + std::string(kSuffix);
    if (const auto replaced = replaceFile(journal, bytes, 0600, nullptr); !replaced.ok()) {
        return replaced.problem().problem;
    }
    kept_ = journal;
    return {};
}

void InPlaceJournal::finish() {
    if (!kept_.empty()) {
        unlink(kept_.c_str());
        // The copy's removal need not be on disk: a journal left over whose
        // file holds the new bytes is taken as finished.
        static_cast<void>(syncFolder(folder_));
        kept_.clear();
    }
}

UnfinishedWrites restoreUnfinishedInPlaceWrites(const std::string& folder) {
    UnfinishedWrites mended;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
            continue;
        }
        const auto entry = readEntry(file.path());
        if (!entry || mend(*entry, folder, mended)) {
            std::filesystem::remove(file.path(), error);
        }
    }
    return mended;
}

}  // namespace markhaven::services
