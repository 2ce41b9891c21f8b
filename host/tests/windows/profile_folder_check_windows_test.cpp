#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "storage/profile_folder_check.hpp"

namespace markhaven::services {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

TEST(ProfileFolderCheckWindows, MakesAMissingFolderAndNamesOneItCannotUse) {
    ScratchFolder folder;
    // The scratch folder starts empty, so both levels of this path have to be created.
    const std::string missing = folder.utf8("本地\\org.markhaven.Markhaven");
    EXPECT_EQ(profileFolderProblem(missing), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(pathFromUtf8(missing)));

    const std::string file = folder.utf8("a file");
    put(pathFromUtf8(file), "x");
    EXPECT_EQ(profileFolderProblem(file),
              "the profile folder " + file +
                  " cannot be used (it is not a folder); settings and the draft will not be kept");
}

}  // namespace
}  // namespace markhaven::services
