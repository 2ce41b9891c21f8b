#include "storage/in_place_journal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "storage/file_writer.hpp"
#include "test_files.hpp"

// A namespace of its own: the unity build shares the other tests' helper names.
namespace markhaven::services::journal_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The file a write of `written` over `old` leaves when killed after `at` new
// bytes: room for the new bytes is taken first (zeros past the old end), and
// the file is cut to the new size only once all are written.
Bytes tornAt(const Bytes& old, const Bytes& written, std::size_t at) {
    Bytes found = old;
    found.resize(std::max(old.size(), written.size()), 0);
    std::copy_n(written.begin(), at, found.begin());
    return found;
}

TEST(TornWriteTest, OnlyTheWritesOwnTornBytesAreTorn) {
    const Bytes old = bytesOf("Export Time: 1\n1,90\n2,80\n");
    const struct {
        const char* what;
        Bytes written;
    } writes[] = {
        {"as long", bytesOf("Export Time: 2\n1,70\n2,85\n")},
        {"longer", bytesOf("Export Time: 2\n1,90\n2,80\n3,100\n")},
        {"shorter", bytesOf("Export Time: 3\n1,9\n")},
    };
    for (const auto& [what, written] : writes) {
        // Torn at every point: before the first new byte it is the old file
        // (grown with zeros, when the new one is longer), after the last one
        // the new file once cut to size.
        for (std::size_t at = 0; at <= written.size(); ++at) {
            const Bytes found = tornAt(old, written, at);
            const TornWrite expected = found == written ? TornWrite::Finished
                                       : found == old   ? TornWrite::Untouched
                                                        : TornWrite::Torn;
            EXPECT_EQ(judgeTornWrite(old, written, found), expected) << what << " at " << at;
        }
        EXPECT_EQ(judgeTornWrite(old, written, written), TornWrite::Finished) << what;
        EXPECT_EQ(judgeTornWrite(old, written, old), TornWrite::Untouched) << what;

        const Bytes halfway = tornAt(old, written, written.size() / 2);
        Bytes editedAfter = halfway;
        editedAfter.back() ^= 1;
        Bytes savedLonger = halfway;
        savedLonger.push_back('\n');
        Bytes editedBefore = halfway;
        editedBefore[0] = 'e';
        const struct {
            const char* what;
            Bytes found;
        } changed[] = {
            {"edited past the torn point", editedAfter},
            {"edited before it", editedBefore},
            {"saved a byte longer", savedLonger},
            {"saved empty", {}},
            {"another file of the old size", Bytes(old.size(), 'h')},
        };
        for (const auto& [how, found] : changed) {
            EXPECT_EQ(judgeTornWrite(old, written, found), TornWrite::Changed)
                << what << ", " << how;
        }
    }
}

void putBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

Bytes readBytes(const fs::path& path) {
    const std::string text = contentsOf(path);
    return {text.begin(), text.end()};
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class JournalRestoreTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = makeTemporaryFolder("markhaven-journal");
        profile_ = folder_ / "profile";
        fs::create_directory(profile_);
        target_ = folder_ / "成绩.csv";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A journal as a write of `written` over the file now at `target_` keeps.
    void journalOf(const Bytes& old, const Bytes& written) {
        struct stat opened {};
        ASSERT_EQ(stat(target_.c_str(), &opened), 0);
        InPlaceJournal journal(profile_.string());
        ASSERT_TRUE(journal.keep(target_.string(), opened, old, written).ok());
        // Left as a kill leaves it.
        const fs::path kept = profile_.parent_path() / "kept.journal";
        fs::copy_file(journalPath(), kept);
        journal.finish();
        fs::rename(kept, journalPath());
    }

    fs::path journalPath() const {
        struct stat opened {};
        stat(target_.c_str(), &opened);
        return profile_ / ("in-place-" + std::to_string(opened.st_dev) + "-" +
                           std::to_string(opened.st_ino) + ".journal");
    }

    fs::path folder_;
    fs::path profile_;
    fs::path target_;
    const Bytes old_ = bytesOf("Export Time: 1\n\"Number\",\"Score\"\n1,90\n2,80");
    const Bytes written_ = bytesOf("Export Time: 2\n\"Number\",\"Score\"\n1,90\n2,80\n3,75");
};

TEST_F(JournalRestoreTest, PutsBackATornWriteAndLeavesAFinishedOrUntouchedOne) {
    const struct {
        const char* what;
        Bytes found;
        Bytes after;
        int restored;
    } cases[] = {
        {"torn", tornAt(old_, written_, 20), old_, 1},
        {"finished", written_, written_, 0},
        {"untouched", old_, old_, 0},
    };
    for (const auto& [what, found, after, restored] : cases) {
        putBytes(target_, old_);
        journalOf(old_, written_);
        putBytes(target_, found);

        const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());
        EXPECT_EQ(mended.restored, restored) << what;
        EXPECT_TRUE(mended.recovered.empty()) << what;
        EXPECT_EQ(readBytes(target_), after) << what;
        EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{}) << what;
        EXPECT_EQ(entriesOf(folder_), (std::vector<std::string>{"profile", "成绩.csv"})) << what;
    }
}

// A spreadsheet that saved in place after the kill: the teacher's newer bytes
// stay, and the old ones are kept beside them.
TEST_F(JournalRestoreTest, LeavesAFileEditedAfterAndKeepsTheOldBytesBeside) {
    putBytes(target_, old_);
    journalOf(old_, written_);
    const Bytes newer = bytesOf("学号,分数\n1,95\n");
    putBytes(target_, newer);

    const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());

    EXPECT_EQ(mended.restored, 0);
    EXPECT_EQ(readBytes(target_), newer);
    ASSERT_EQ(mended.recovered.size(), 1u);
    EXPECT_EQ(mended.recovered[0].path, target_.string());
    const fs::path copy = mended.recovered[0].copy;
    EXPECT_EQ(copy.parent_path(), folder_);
    EXPECT_TRUE(copy.filename().string().starts_with("成绩.recovered-")) << copy;
    EXPECT_EQ(copy.extension(), ".csv");
    EXPECT_EQ(readBytes(copy), old_);
    EXPECT_EQ(modeOf(copy), 0600);
    EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{});
}

// The file's folder on a small file system of its own, filled up once the
// journal is kept and the file changed since. Skips where this machine does
// not let the test mount one.
class FullFolderTest : public JournalRestoreTest {
  protected:
    void SetUp() override {
        JournalRestoreTest::SetUp();
        full_ = folder_ / "full";
        fs::create_directory(full_);
        if (mount("tmpfs", full_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
        target_ = full_ / "成绩.csv";
    }
    void TearDown() override {
        if (mounted_) {
            umount(full_.c_str());
        }
        JournalRestoreTest::TearDown();
    }

    void keepThenFill(const Bytes& old) {
        putBytes(target_, old);
        journalOf(old, bytesOf("newer"));
        putBytes(target_, bytesOf("changed since"));
        putBytes(full_ / "filler", Bytes(64 * 1024, 'f'));
    }

    fs::path full_;
    bool mounted_ = false;
};

TEST_F(FullFolderTest, HasTheCopyKeptInTheProfile) {
    const Bytes old(24 * 1024, 'o');
    keepThenFill(old);

    const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());

    ASSERT_EQ(mended.recovered.size(), 1u);
    EXPECT_EQ(fs::path(mended.recovered[0].copy).parent_path(), profile_);
    EXPECT_EQ(readBytes(mended.recovered[0].copy), old);
    EXPECT_EQ(entriesOf(full_), (std::vector<std::string>{"filler", "成绩.csv"}))
        << "a short copy was left";
}

// With the profile there too, no room anywhere for the old bytes: the journal
// stays for the next start.
TEST_F(FullFolderTest, KeepsAJournalWhoseOldBytesFitNowhereForTheNextStart) {
    profile_ = full_ / "profile";
    fs::create_directory(profile_);
    const Bytes old(16 * 1024, 'o');
    keepThenFill(old);

    EXPECT_TRUE(restoreUnfinishedInPlaceWrites(profile_.string()).recovered.empty());
    EXPECT_EQ(entriesOf(profile_).size(), 1u);

    fs::remove(full_ / "filler");
    const UnfinishedWrites next = restoreUnfinishedInPlaceWrites(profile_.string());
    ASSERT_EQ(next.recovered.size(), 1u);
    EXPECT_EQ(readBytes(next.recovered[0].copy), old);
    EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{});
}

// A journal that names another file of the user, with that file's device and
// inode: it never overwrites that file, whatever bytes it holds.
TEST_F(JournalRestoreTest, AJournalNamingAnotherFileNeverOverwritesIt) {
    const fs::path notes = folder_ / "homework-notes.txt";
    const Bytes noteBytes = bytesOf("第三单元作业：练习二\n");
    putBytes(target_, old_);
    journalOf(old_, written_);
    const fs::path scoresJournal = journalPath();
    putBytes(notes, noteBytes);
    target_ = notes;
    journalOf(old_, written_);
    fs::remove(scoresJournal);

    const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());

    EXPECT_EQ(mended.restored, 0);
    EXPECT_EQ(readBytes(notes), noteBytes);
    EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{});
}

// The named path now holds another file (saved as a new file over it): the
// journal is not this file's, and nothing is written there.
TEST_F(JournalRestoreTest, RefusesAJournalWhoseFileIsNoLongerThere) {
    putBytes(target_, old_);
    journalOf(old_, written_);
    const fs::path journal = journalPath();
    putBytes(folder_ / "saved", tornAt(old_, written_, 10));
    fs::rename(folder_ / "saved", target_);
    fs::rename(journal, profile_ / "in-place-1-1.journal");

    const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());

    EXPECT_EQ(mended.restored, 0);
    EXPECT_TRUE(mended.recovered.empty());
    EXPECT_EQ(readBytes(target_), tornAt(old_, written_, 10));
    EXPECT_EQ(entriesOf(folder_), (std::vector<std::string>{"profile", "成绩.csv"}));
    EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{});
}

TEST_F(JournalRestoreTest, RefusesJournalsLargerThanAnyWriteOrWhosePartsDoNotAddUp) {
    putBytes(target_, tornAt(old_, written_, 12));
    struct stat named {};
    ASSERT_EQ(stat(target_.c_str(), &named), 0);
    const std::string header = R"({"path":")" + target_.string() + R"(","device":)" +
                               std::to_string(named.st_dev) + R"(,"inode":)" +
                               std::to_string(named.st_ino);
    const std::string sizes = R"(,"oldSize":)" + std::to_string(old_.size()) + R"(,"newSize":)" +
                              std::to_string(written_.size()) + "}\n";
    const std::string parts(old_.begin(), old_.end());
    const std::string newParts(written_.begin(), written_.end());
    const struct {
        const char* what;
        std::string journal;
    } cases[] = {
        {"one byte short", header + sizes + parts + newParts.substr(1)},
        {"one byte over", header + sizes + parts + newParts + "x"},
        {"no sizes", header + "}\n" + parts},
        {"sizes over the largest write", header + R"(,"oldSize":)" +
                                             std::to_string(kLargestWrite + 1) +
                                             R"(,"newSize":0})" + "\n" + parts},
        {"a relative path", R"({"path":"成绩.csv","device":)" + std::to_string(named.st_dev) +
                                R"(,"inode":)" + std::to_string(named.st_ino) + sizes + parts +
                                newParts},
    };
    for (const auto& [what, journal] : cases) {
        std::ofstream(profile_ / "in-place-1-1.journal", std::ios::binary) << journal;
        const UnfinishedWrites mended = restoreUnfinishedInPlaceWrites(profile_.string());
        EXPECT_EQ(mended.restored, 0) << what;
        EXPECT_EQ(readBytes(target_), tornAt(old_, written_, 12)) << what;
        EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{}) << what;
    }
    // The same journal, well formed, is obeyed.
    std::ofstream(profile_ / "in-place-1-1.journal", std::ios::binary)
        << header + sizes + parts + newParts;
    EXPECT_EQ(restoreUnfinishedInPlaceWrites(profile_.string()).restored, 1);
    EXPECT_EQ(readBytes(target_), old_);
}

TEST_F(JournalRestoreTest, ASparseGibibyteJournalIsRefusedUnread) {
    putBytes(target_, old_);
    const fs::path journal = profile_ / "in-place-1-1.journal";
    {
        std::ofstream(journal) << R"({"path":")" << target_.string()
                               << R"(","device":1,"inode":1,"oldSize":0,"newSize":0})"
                               << "\n";
    }
    fs::resize_file(journal, std::uintmax_t{1} << 30);
    const long before = peakKilobytes();

    EXPECT_EQ(restoreUnfinishedInPlaceWrites(profile_.string()).restored, 0);

    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "kilobytes taken by reading the journal";
    EXPECT_EQ(readBytes(target_), old_);
    EXPECT_EQ(entriesOf(profile_), std::vector<std::string>{});
}

}  // namespace
}  // namespace markhaven::services::journal_test
