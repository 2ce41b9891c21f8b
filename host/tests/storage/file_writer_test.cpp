#include "storage/file_writer.hpp"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kill_loops.hpp"
#include "storage/in_place_journal.hpp"
#include "storage/platform_files.hpp"
#include "test_files.hpp"

namespace markhaven::services {
namespace {

// How a write ended, as these tests compare it: nothing once written, else
// the step that failed and why ("reaching: not a regular file").
std::optional<std::string> outcomeOf(const Result<void, WriteProblem>& written) {
    if (written.ok()) {
        return std::nullopt;
    }
    const WriteProblem& problem = written.problem();
    std::string text = problem.step == WriteProblem::Step::Reaching ? "reaching: " : "writing: ";
    text += problem.problem.kind == FileProblem::Kind::NotRegular ? "not a regular file"
                                                                  : describe(problem.problem);
    return text;
}

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

Bytes textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class FileWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::optional<std::string> write(const fs::path& target, const Bytes& contents) {
        return outcomeOf(writeFile(target.string(), contents));
    }

    fs::path folder_;
};

TEST_F(FileWriterTest, CreatesTheFileWithExactlyTheBytesSent) {
    Bytes everyByte(256);
    for (int i = 0; i < 256; ++i) {
        everyByte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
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
    putBytes(target, textBytes("a much longer earlier export\n1,2\n3,4\n"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(write(target, textBytes("7,100")), std::nullopt);

    EXPECT_EQ(readBytes(target), textBytes("7,100"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"scores.csv"});
}

TEST_F(FileWriterTest, WritesThroughSymbolicLinksToTheFileTheyName) {
    fs::create_directory(folder_ / "outside");
    const fs::path victim = folder_ / "outside" / "victim.txt";
    putBytes(victim, textBytes("the old text"));
    const struct {
        fs::path link;
        fs::path linkedTo;
        fs::path written;
    } cases[] = {
        {folder_ / "absolute.csv", victim, victim},
        {folder_ / "relative.csv", "outside/victim.txt", victim},
        {folder_ / "chained.csv", "absolute.csv", victim},
        {folder_ / "dangling.csv", "outside/made.csv", folder_ / "outside" / "made.csv"},
    };
    for (const auto& [link, linkedTo, written] : cases) {
        fs::create_symlink(linkedTo, link);
        const Bytes contents = textBytes("through " + link.filename().string());
        EXPECT_EQ(write(link, contents), std::nullopt) << link;
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(readBytes(written), contents) << link;
    }
    EXPECT_EQ(entriesOf(folder_ / "outside"), (std::vector<std::string>{"made.csv", "victim.txt"}));
}

TEST_F(FileWriterTest, WritesIntoAFileWithOtherHardLinks) {
    const fs::path target = folder_ / "scores.csv";
    const fs::path other = folder_ / "the same file.csv";
    putBytes(target, textBytes("a much longer earlier export\n1,2\n3,4\n"));
    fs::create_hard_link(target, other);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);

    EXPECT_EQ(write(target, textBytes("7,100")), std::nullopt);

    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(readBytes(other), textBytes("7,100"));
    EXPECT_EQ(entriesOf(folder_), (std::vector<std::string>{"scores.csv", "the same file.csv"}));
}

TEST_F(FileWriterTest, KeepsOwnerAndGroupAndDropsSetIdBits) {
    const struct {
        std::string name;
        mode_t mode;
        bool hardLinked;
    } cases[] = {
        {"plain.csv", 0640, false},         {"setuid.csv", 04755, false},
        {"setgid.csv", 02750, false},       {"both.csv", 06755, false},
        {"linked-setuid.csv", 04755, true},
    };
    for (const auto& [name, mode, hardLinked] : cases) {
        const fs::path target = folder_ / name;
        putBytes(target, textBytes("the earlier export"));
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0) << std::strerror(errno);
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        if (hardLinked) {
            fs::create_hard_link(target, folder_ / ("also-" + name));
        }

        EXPECT_EQ(write(target, textBytes("7,100")), std::nullopt) << name;

        struct stat written {};
        ASSERT_EQ(stat(target.c_str(), &written), 0);
        EXPECT_EQ(written.st_uid, 65534u) << name;
        EXPECT_EQ(written.st_gid, 65534u) << name;
        EXPECT_EQ(written.st_mode & 07777, mode & 0777) << name;
        EXPECT_EQ(readBytes(target), textBytes("7,100")) << name;
    }
}

TEST_F(FileWriterTest, RefusesWhatIsNotARegularFileAndWritesNothing) {
    ASSERT_EQ(mkfifo((folder_ / "pipe.csv").c_str(), 0644), 0);
    fs::create_symlink(folder_ / "pipe.csv", folder_ / "link-to-pipe.csv");
    std::vector<std::string> names = {"pipe.csv", "link-to-pipe.csv"};
    // A copy of /dev/full, which fails every write; some containers may not make one.
    if (mknod((folder_ / "full.csv").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        names.push_back("full.csv");
    }
    for (const auto& name : names) {
        const fs::path target = folder_ / name;
        EXPECT_EQ(write(target, textBytes("7,100")), "reaching: not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe.csv"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(entriesOf(folder_), names);
}

TEST_F(FileWriterTest, AFileThatCannotBeReachedGivesTheSystemError) {
    fs::create_directory(folder_ / "a folder");
    const struct {
        fs::path target;
        std::string message;
    } cases[] = {
        {folder_ / "missing" / "scores.csv", "No such file or directory (os error 2)"},
        {folder_ / "a folder", "Is a directory (os error 21)"},
    };
    for (const auto& [target, message] : cases) {
        EXPECT_EQ(write(target, textBytes("1,2")), "reaching: " + message);
    }
    EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"a folder"});
    EXPECT_TRUE(fs::is_empty(folder_ / "a folder"));
}

// Runs the write in a child process as user and group 65534, without root's
// powers over files; answers what the write answered.
std::optional<std::string> writeAsAnotherUser(const fs::path& target, const Bytes& contents) {
    int answer[2];
    if (pipe(answer) != 0) {
        ADD_FAILURE() << std::strerror(errno);
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(2);
        }
        const auto failure = outcomeOf(writeFile(target.string(), contents));
        const std::string text = failure ? "failed: " + *failure : "written";
        _exit(::write(answer[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 3);
    }
    close(answer[1]);
    std::string text;
    char block[256];
    for (ssize_t got; (got = read(answer[0], block, sizeof block)) > 0;) {
        text.append(block, static_cast<std::size_t>(got));
    }
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writing child failed";
    return text == "written" ? std::nullopt : std::optional(text);
}

TEST_F(FileWriterTest, WritesInPlaceWhereANewFileCouldNotTakeTheOldOnesPlace) {
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    const struct {
        std::string why;
        uid_t folderOwner;
        uid_t fileOwner;
        mode_t fileMode;
    } cases[] = {
        {"a folder that takes no new entries", 0, 65534, 0644},
        {"an owner the writer cannot give", 65534, 0, 0666},
    };
    for (const auto& [why, folderOwner, fileOwner, fileMode] : cases) {
        const fs::path folder = folder_ / why;
        fs::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), folderOwner, folderOwner), 0);
        const fs::path target = folder / "scores.csv";
        putBytes(target, textBytes("a much longer earlier export\n1,2\n3,4\n"));
        ASSERT_EQ(chown(target.c_str(), fileOwner, fileOwner), 0);
        ASSERT_EQ(chmod(target.c_str(), fileMode), 0);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);

        EXPECT_EQ(writeAsAnotherUser(target, textBytes("7,100")), std::nullopt) << why;

        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << why;
        EXPECT_EQ(after.st_uid, fileOwner) << why;
        EXPECT_EQ(after.st_mode & 07777, fileMode) << why;
        EXPECT_EQ(readBytes(target), textBytes("7,100")) << why;
        EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"scores.csv"}) << why;
    }
}

TEST_F(FileWriterTest, AKilledWriteLeavesTheEarlierFileAndNothingElse) {
    const fs::path target = folder_ / "scores.csv";
    const Bytes earlier = textBytes("the earlier export");
    const Bytes large(64 << 20, 'x');
    for (const auto delay : {std::chrono::milliseconds(5), std::chrono::milliseconds(40)}) {
        putBytes(target, earlier);
        const pid_t child = fork();
        if (child == 0) {
            static_cast<void>(writeFile(target.string(), large));
            _exit(0);
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"scores.csv"});
        const Bytes found = readBytes(target);
        EXPECT_TRUE(found == earlier || found == large)
            << "a torn file of " << found.size() << " bytes";
    }
}

// A file with other hard links is written in place; a kill in the middle may
// tear it, but the next start puts the old bytes back from the copy kept.
TEST_F(FileWriterTest, AKilledInPlaceWriteIsPutBackWholeAtTheNextStart) {
    const fs::path target = folder_ / "scores.csv";
    const fs::path journal = folder_ / "profile";
    // As long, longer and shorter than the file it goes over.
    const std::pair<std::size_t, std::size_t> sizes[] = {
        {8 << 20, 8 << 20}, {4 << 20, 8 << 20}, {8 << 20, 4 << 20}};
    // Kills land anywhere in a write that is not cut short: the journal takes
    // most of it, and the file's own bytes come last.
    putBytes(target, Bytes(8 << 20, 'o'));
    fs::create_hard_link(target, folder_ / "other-link");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeFile(target.string(), Bytes(8 << 20, 'n'), journal.string()).ok());
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delayMicroseconds(0, whole.count() * 3 / 2);
    int tornBeforeStart = 0;
    int tornAfterStart = 0;
    int strays = 0;
    for (int kill = 0; kill < killLoops(); ++kill) {
        const auto [earlierSize, laterSize] = sizes[kill % std::size(sizes)];
        const Bytes earlier(earlierSize, 'o');
        const Bytes later(laterSize, 'n');
        putBytes(target, earlier);
        fs::remove(folder_ / "other-link");
        fs::create_hard_link(target, folder_ / "other-link");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static_cast<void>(writeFile(target.string(), later, journal.string()));
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto whole = [&] {
            const Bytes found = readBytes(target);
            return found == earlier || found == later;
        };
        tornBeforeStart += whole() ? 0 : 1;
        restoreUnfinishedInPlaceWrites(journal.string());
        tornAfterStart += whole() ? 0 : 1;
        for (const auto& name : entriesOf(folder_)) {
            strays += name == "scores.csv" || name == "other-link" || name == "profile" ? 0 : 1;
        }
        strays += fs::exists(journal) ? static_cast<int>(entriesOf(journal).size()) : 0;
    }
    std::cout << "in-place kills " << killLoops() << ", torn before the next start "
              << tornBeforeStart << ", after it " << tornAfterStart << ", stray " << strays
              << std::endl;
    EXPECT_EQ(tornAfterStart, 0);
    EXPECT_EQ(strays, 0);
}

// A small file system of its own for the failures that root cannot provoke
// with permissions. Skips when this machine does not let the test mount one.
class MountedFileWriterTest : public FileWriterTest {
  protected:
    void SetUp() override {
        FileWriterTest::SetUp();
        mountPoint_ = folder_ / "mounted";
        fs::create_directory(mountPoint_);
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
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

    EXPECT_EQ(write(target, Bytes(64 * 1024, 'x')),
              "writing: No space left on device (os error 28)");

    EXPECT_EQ(readBytes(target), textBytes("the earlier export"));
    EXPECT_EQ(entriesOf(mountPoint_), std::vector<std::string>{"scores.csv"});
}

TEST_F(MountedFileWriterTest, AFullFileSystemLeavesAHardLinkedFileIntact) {
    const fs::path target = mountPoint_ / "scores.csv";
    putBytes(target, textBytes("the earlier export"));
    fs::create_hard_link(target, mountPoint_ / "linked.csv");

    EXPECT_EQ(write(target, Bytes(64 * 1024, 'x')),
              "writing: No space left on device (os error 28)");

    EXPECT_EQ(readBytes(target), textBytes("the earlier export"));
    EXPECT_EQ(entriesOf(mountPoint_), (std::vector<std::string>{"linked.csv", "scores.csv"}));
}

TEST_F(MountedFileWriterTest, AReadOnlyFolderLeavesTheEarlierFileIntact) {
    const fs::path target = mountPoint_ / "scores.csv";
    putBytes(target, textBytes("the earlier export"));
    ASSERT_EQ(mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0)
        << std::strerror(errno);

    for (const fs::path& path : {target, mountPoint_ / "new.csv"}) {
        EXPECT_EQ(write(path, textBytes("7,100")), "reaching: Read-only file system (os error 30)");
    }
    EXPECT_EQ(readBytes(target), textBytes("the earlier export"));
}

}  // namespace
}  // namespace markhaven::services
