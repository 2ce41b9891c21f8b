#include "services/file_writer.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives empty bytes rather than an error, so a comparison with
// non-empty contents still fails as it should.
Bytes readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, const Bytes& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next step. An existing file is truncated and refilled, which keeps its inode,
    // mode and hard links.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

Bytes textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // Directory order is unspecified, so the names are sorted to make them comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

class FileWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Passes the target as its own label, so failure texts in these tests name the same path that
    // was written.
    std::optional<std::string> write(const fs::path& target, const Bytes& contents) {
        return writeFile(target.string(), contents, target.string());
    }

    fs::path folder_;
};

TEST_F(FileWriterTest, CreatesTheFileWithExactlyTheBytesSent) {
    Bytes everyByte(256);
    for (int i = 0; i < 256; ++i) {
        everyByte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    // Nothing may be added or translated: no final line end after the text, no change to control
    // bytes or bytes above 127, and an empty export still makes a file.
    const Bytes cases[] = {{}, textBytes("Number,Score\n3,85.5"), everyByte, Bytes(1 << 20, 'x')};
    int index = 0;
    for (const Bytes& contents : cases) {
        const fs::path target = folder_ / ("export" + std::to_string(index++) + ".csv");
        EXPECT_EQ(write(target, contents), std::nullopt);
        EXPECT_EQ(readBytes(target), contents) << target;
    }
}

TEST_F(FileWriterTest, ReplacesAnExistingFileWholly) {
    const fs::path target = folder_ / "scores.csv";
    // The old contents are longer than the new ones, so a write that failed to drop the tail would
    // show in the comparison.
    putBytes(target, textBytes("a much longer earlier export\n1,2\n3,4\n"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(write(target, textBytes("7,100")), std::nullopt);

    EXPECT_EQ(readBytes(target), textBytes("7,100"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A single entry proves that no temporary file stays beside the target.
    EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"scores.csv"});
}

TEST_F(FileWriterTest, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
    const fs::path elsewhere = folder_ / "elsewhere.txt";
    putBytes(elsewhere, textBytes("keep me"));
    const fs::path link = folder_ / "scores.csv";
    fs::create_symlink(elsewhere, link);

    EXPECT_EQ(write(link, textBytes("7,100")), std::nullopt);

    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(link), textBytes("7,100"));
    EXPECT_EQ(readBytes(elsewhere), textBytes("keep me"));
}

TEST_F(FileWriterTest, FailureTextsNameThePathAsRequestedWithTheSystemError) {
    fs::create_directory(folder_ / "a folder");
    const struct {
        fs::path target;
        std::string message;
    } cases[] = {
        {folder_ / "missing" / "scores.csv", "No such file or directory (os error 2)"},
        {folder_ / "a folder", "Is a directory (os error 21)"},
    };
    for (const auto& [target, message] : cases) {
        // The label differs from the real target on purpose, so the text can only match if it is
        // built from the label.
        EXPECT_EQ(writeFile(target.string(), textBytes("1,2"), "/as/the/page/sent/it.csv"),
                  "path: /as/the/page/sent/it.csv: " + message);
    }
    EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"a folder"});
    EXPECT_TRUE(fs::is_empty(folder_ / "a folder"));
}

// A small file system of its own for the failures that root cannot provoke
// with permissions. Skips when this machine does not let the test mount one.
class MountedFileWriterTest : public FileWriterTest {
  protected:
    void SetUp() override {
        // The base class makes folder_ first, as the mount point lies inside it.
        FileWriterTest::SetUp();
        mountPoint_ = folder_ / "mounted";
        fs::create_directory(mountPoint_);
        // The file system holds 16 KiB, so the 64 KiB writes in the tests below cannot fit, while
        // the short earlier export does.
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, so mounted_ tells whether there is something
        // to unmount. Unmounting comes before the base class deletes the folder, because a mount
        // point in use cannot be removed.
        if (mounted_) {
            umount(mountPoint_.c_str());
        }
        FileWriterTest::TearDown();
    }

    fs::path mountPoint_;
    bool mounted_ = false;
};

TEST_F(MountedFileWriterTest, AFullFileSystemLeavesTheEarlierFileIntact) {
    const fs::path target = mountPoint_ / "scores.csv";
    putBytes(target, textBytes("the earlier export"));

    // This text carries no "path: " prefix, unlike the failures of opening or creating a file that
    // the other tests expect.
    EXPECT_EQ(write(target, Bytes(64 * 1024, 'x')), "No space left on device (os error 28)");

    EXPECT_EQ(readBytes(target), textBytes("the earlier export"));
    EXPECT_EQ(entriesOf(mountPoint_), std::vector<std::string>{"scores.csv"});
}

TEST_F(MountedFileWriterTest, AReadOnlyFolderLeavesTheEarlierFileIntact) {
    const fs::path target = mountPoint_ / "scores.csv";
    putBytes(target, textBytes("the earlier export"));
    // The earlier file has to be in place before this remount, which turns the same file system
    // read-only and keeps its contents.
    ASSERT_EQ(mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0)
        << std::strerror(errno);

    // Replacing an existing file and creating a new one must fail with the same error text, each
    // naming its own path.
    for (const fs::path& path : {target, mountPoint_ / "new.csv"}) {
        EXPECT_EQ(write(path, textBytes("7,100")),
                  "path: " + path.string() + ": Read-only file system (os error 30)");
    }
    EXPECT_EQ(readBytes(target), textBytes("the earlier export"));
}

}  // namespace
}  // namespace markhaven::services
