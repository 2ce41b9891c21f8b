#include "storage/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kill_loops.hpp"
#include "storage/draft_store.hpp"
#include "storage/platform_files.hpp"
#include "storage/system_text.hpp"
#include "test_files.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// The error number of a failure, 0 when the work was done.
int errorOf(const Result<>& done) {
    return done.ok() ? 0 : done.problem().code;
}

class FileSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    fs::path root_;
};

TEST_F(FileSystemTest, AKilledKeepLeavesADraftWholeAndNoTemporaryPastTheNextStart) {
    const fs::path profile = root_ / "profile";
    const std::string older(256 * 1024, 'o');
    const std::string newer(256 * 1024, 'n');
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int torn = 0;
    int strayBeforeStart = 0;
    int strayAfterStart = 0;
    for (int kill = 0; kill < killLoops(); ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DraftStore store(profile.string());
            for (std::uint64_t change = 1;; ++change) {
                store.keep(store.nextChange(), change % 2 == 0 ? older : newer);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const fs::path draft = profile / "draft.json";
        if (fs::exists(draft)) {
            const std::string found = contentsOf(draft);
            torn += found != older && found != newer ? 1 : 0;
        }
        const auto strays = [&] {
            int count = 0;
            for (const auto& entry : fs::directory_iterator(profile, fs::directory_options::none)) {
                count += entry.path().filename() != "draft.json" ? 1 : 0;
            }
            return count;
        };
        if (fs::exists(profile)) {
            strayBeforeStart += strays();
            removeStrayTemporaries(profile.string(), 0);
            strayAfterStart += strays();
        }
    }
    std::cout << "kills " << killLoops() << ", torn " << torn << ", stray before the next start "
              << strayBeforeStart << ", after it " << strayAfterStart << std::endl;
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(strayAfterStart, 0);
}

TEST_F(FileSystemTest, APrivateFolderIsMadeOrClosedToOthersButNeverOpenedUp) {
    const fs::path made = root_ / "a" / "b";
    ASSERT_EQ(errorOf(makePrivateFolder(made.string())), 0);
    EXPECT_EQ(modeOf(root_ / "a"), 0700u);
    EXPECT_EQ(modeOf(made), 0700u);

    const fs::path open = root_ / "open";
    fs::create_directory(open);
    chmod(open.c_str(), 0755);
    ASSERT_EQ(errorOf(makePrivateFolder(open.string())), 0);
    EXPECT_EQ(modeOf(open), 0700u);

    const fs::path readOnly = root_ / "read-only";
    fs::create_directory(readOnly);
    chmod(readOnly.c_str(), 0555);
    ASSERT_EQ(errorOf(makePrivateFolder(readOnly.string())), 0);
    EXPECT_EQ(modeOf(readOnly), 0500u) << "the user's own read-only folder was made writable";

    const fs::path target = root_ / "target";
    fs::create_directory(target);
    chmod(target.c_str(), 0755);
    fs::create_directory_symlink(target, root_ / "linked");
    ASSERT_EQ(errorOf(makePrivateFolder((root_ / "linked").string())), 0);
    EXPECT_EQ(modeOf(target), 0755u) << "a linked folder's target had its mode changed";

    std::ofstream(root_ / "file") << "x";
    EXPECT_EQ(errorOf(makePrivateFolder((root_ / "file").string())), ENOTDIR);
}

TEST_F(FileSystemTest, ReadingStopsAtTheLimitAndFolderSyncReportsAMissingFolder) {
    const fs::path file = root_ / "big";
    std::ofstream(file) << std::string(100 * 1024, 'x');
    for (const auto& [limit, error] :
         {std::pair{std::size_t{200 * 1024}, 0}, std::pair{std::size_t{100 * 1024}, 0},
          std::pair{std::size_t{100 * 1024 - 1}, EFBIG}}) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<std::uint8_t> bytes;
        EXPECT_EQ(errorOf(readAll(fd, bytes, limit)), error) << limit;
        close(fd);
    }
    EXPECT_EQ(errorOf(syncFolder(root_.string())), 0);
    EXPECT_EQ(errorOf(syncFolder((root_ / "missing").string())), ENOENT);
}

TEST(SystemText, GivesTheMessageAndTheNumber) {
    EXPECT_EQ(systemText(ENOSPC), "No space left on device (os error 28)");
    EXPECT_EQ(systemText(EACCES), "Permission denied (os error 13)");
}

}  // namespace
}  // namespace markhaven::services
