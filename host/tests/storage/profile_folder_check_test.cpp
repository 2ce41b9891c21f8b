#include "storage/profile_folder_check.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

class ProfileFolderCheck : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        umount((folder_ / "mounted").c_str());
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

TEST_F(ProfileFolderCheck, AUsableOrMissingFolderIsNotMentioned) {
    fs::create_directory(folder_ / "usable");
    EXPECT_EQ(profileFolderProblem((folder_ / "usable").string()), std::nullopt);

    const fs::path missing = folder_ / "data" / "org.markhaven.Markhaven";
    EXPECT_EQ(profileFolderProblem(missing.string()), std::nullopt);
    EXPECT_TRUE(fs::is_directory(missing));
    EXPECT_EQ(fs::status(missing).permissions(), fs::perms::owner_all);
}

TEST_F(ProfileFolderCheck, AFileInItsPlaceIsSaidInOneLine) {
    const fs::path profile = folder_ / "org.markhaven.Markhaven";
    std::ofstream(profile) << "not a folder";
    EXPECT_EQ(profileFolderProblem(profile.string()),
              "the profile folder " + profile.string() +
                  " cannot be used (it is not a folder); settings and the draft will not be kept");

    const fs::path below = profile / "deeper";
    EXPECT_EQ(profileFolderProblem(below.string()),
              "the profile folder " + below.string() +
                  " cannot be used (Not a directory (os error 20)); settings and the draft will "
                  "not be kept");
}

TEST_F(ProfileFolderCheck, AReadOnlyFolderIsSaidInOneLine) {
    const fs::path mounted = folder_ / "mounted";
    fs::create_directory(mounted);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", MS_RDONLY, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a read-only tmpfs here: " << std::strerror(errno);
    }
    for (const fs::path& profile : {mounted, mounted / "org.markhaven.Markhaven"}) {
        EXPECT_EQ(profileFolderProblem(profile.string()),
                  "the profile folder " + profile.string() +
                      " cannot be used (Read-only file system (os error 30)); settings and the "
                      "draft will not be kept");
    }
}

}  // namespace
}  // namespace markhaven::services
