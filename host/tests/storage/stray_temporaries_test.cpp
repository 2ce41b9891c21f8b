// Runs on Linux and, cross-built, under Wine: both systems' removal of the
// temporaries a killed write leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "storage/platform_files.hpp"
#include "storage/temporary_names.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

class StrayTemporaries : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                pathFromUtf8("markhaven-临时-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void put(const std::string& name) { std::ofstream(root_ / pathFromUtf8(name)) << "x"; }
    bool has(const std::string& name) const { return fs::exists(root_ / pathFromUtf8(name)); }

    fs::path root_;
};

TEST_F(StrayTemporaries, AreOnlyThisProgramsAndOnlyOldOnes) {
    const std::string folder = utf8FromPath(root_);
    for (const char* name : {".markhaven-abcd1234", ".markhaven-0000aaaa", "scores.csv",
                             ".markhaven-short", ".markhaven-ABCD5678", ".markhaven-abcd12345"}) {
        put(name);
    }
    fs::create_directory(root_ / ".markhaven-fold3r00");
    const auto past = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    fs::last_write_time(root_ / ".markhaven-0000aaaa", past);

    EXPECT_EQ(removeStrayTemporaries(folder, kStrayTemporaryAgeSeconds), 1)
        << "only the old one is stray yet";
    EXPECT_FALSE(has(".markhaven-0000aaaa"));
    EXPECT_EQ(removeStrayTemporaries(folder, 0), 1);
    EXPECT_FALSE(has(".markhaven-abcd1234"));
    // Letter case tells names apart on Linux only: no two here differ by it alone.
    for (const char* kept : {"scores.csv", ".markhaven-short", ".markhaven-ABCD5678",
                             ".markhaven-abcd12345", ".markhaven-fold3r00"}) {
        EXPECT_TRUE(has(kept)) << kept;
    }
}

TEST_F(StrayTemporaries, NewNamesAreOnesTheRemovalKnows) {
    const std::string name = newTemporaryName();
    EXPECT_TRUE(isTemporaryName(name)) << name;
    EXPECT_NE(newTemporaryName(), name);
    put(name);
    EXPECT_EQ(removeStrayTemporaries(utf8FromPath(root_), 0), 1);
    EXPECT_TRUE(fs::is_empty(root_));
}

}  // namespace
}  // namespace markhaven::services
