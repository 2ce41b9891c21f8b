#include "services/profile_book.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "services/book_answers.hpp"
#include "storage/book_file.hpp"
#include "storage/schema.hpp"
#include "test_files.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

void writeOld(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What the page is told once, in its words; nothing after it was told.
std::optional<std::string> noticeOf(ProfileBook& profile) {
    const auto notice = profile.takeNotice();
    return notice ? std::optional(bookNoticeText(*notice)) : std::nullopt;
}

std::optional<std::string> notKeptOf(ProfileBook& profile) {
    const auto notKept = profile.notKept();
    return notKept ? std::optional(notKeptText(*notKept)) : std::nullopt;
}

std::set<std::string> profileEntries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class ProfileBookTest : public testing::Test {
  protected:
    ProfileBookTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        fs::create_directories(profile_);
    }
    ~ProfileBookTest() override { fs::remove_all(root_); }

    ProfileBook start() {
        return ProfileBook(profile_.string(), std::nullopt, [] { return 1765700000; });
    }

    const fs::path root_ = storage::makeTemporaryFolder("markhaven-profile-book");
    const fs::path profile_ = root_ / "profile";
    const fs::path book_ = profile_ / "markhaven.sqlite";
};

const std::string kOldTyped =
    R"({"records":[["3","85.5"],["12","缺考"]],"changedAt":1765700000000,"exported":false})";
const std::string kOldReplaced =
    R"({"records":[["1","90"]],"changedAt":1765600000000,"exported":false})";
const std::string kOldList =
    R"({"students":[["3","张三"],["12","李四"]],"source":"二班.xlsx","sheet":"二班"})";

// The first start after the update takes the old program's files in once and
// keeps them aside under new names; a later start takes nothing again.
TEST_F(ProfileBookTest, TheOldFilesAreTakenInOnceAndKeptAside) {
    writeOld(profile_ / "draft.json", kOldTyped);
    writeOld(profile_ / "draft.json.replaced-20251201T080000", kOldReplaced);
    writeOld(profile_ / "class-list.json", kOldList);
    {
        ProfileBook profile = start();
        storage::TermBook& book = profile.book();
        const auto offer = book.load();
        ASSERT_TRUE(offer.scores);
        EXPECT_EQ(offer.scores->records,
                  (std::vector<storage::ScoreRecord>{{"3", "85.5"}, {"12", "缺考"}}));
        EXPECT_FALSE(offer.scores->exported);
        EXPECT_TRUE(profile.holdsKeptAside()) << "the copy set aside at 替换 is offered later";
        ASSERT_TRUE(book.classRoll());
        EXPECT_EQ(book.classRoll()->students.size(), 2u);
        EXPECT_EQ(book.classRoll()->source, "二班.xlsx");
        EXPECT_EQ(noticeOf(profile), std::nullopt);
    }
    EXPECT_EQ(profileEntries(profile_),
              (std::set<std::string>{"markhaven.sqlite", "draft.json.imported-20251214T081320",
                                     "draft.json.replaced-20251201T080000.imported-20251214T081320",
                                     "class-list.json.imported-20251214T081320"}));
    // A draft.json put back later is not taken in again.
    writeOld(profile_ / "draft.json", kOldReplaced);
    ProfileBook again = start();
    EXPECT_EQ(again.book().load().scores->records.size(), 2u);
}

TEST_F(ProfileBookTest, AnOldDraftThatCannotBeReadIsLeftWhereItIsAndTheTeacherIsTold) {
    writeOld(profile_ / "draft.json", R"({"records":[["3","85.5"]],"chan)");
    ProfileBook profile = start();
    EXPECT_FALSE(profile.book().load().scores);
    const auto notice = noticeOf(profile);
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("draft.json"), std::string::npos) << *notice;
    EXPECT_EQ(noticeOf(profile), std::nullopt) << "told once";
    EXPECT_TRUE(fs::exists(profile_ / "draft.json"));
}

// What a broken disk, another program or an attacker may leave in the old
// draft's place is refused before it is read whole, left where it is, and
// told; the nesting limit counts the levels inside the draft's own object.
TEST_F(ProfileBookTest, AnOldDraftThatCouldHangOrCrashIsNotTakenIn) {
    const auto nested = [](int arrays) {
        return R"({"records":[["1","90"]],"changedAt":1,"exported":false,"x":)" +
               std::string(arrays, '[') + std::string(arrays, ']') + "}";
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool takenIn;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, false},
        {"a link to an endless device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, false},
        {"a file over 16 MiB",
         [](const fs::path& file) {
             writeOld(file, "");
             fs::resize_file(file, 17 << 20);
         },
         false},
        {"a member nested 100,000 deep",
         [&](const fs::path& file) { writeOld(file, nested(100000)); }, false},
        {"a member nested 33 deep", [&](const fs::path& file) { writeOld(file, nested(33)); },
         false},
        {"a member nested 32 deep", [&](const fs::path& file) { writeOld(file, nested(32)); },
         true},
    };
    for (const auto& [what, make, takenIn] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(profile_)) {
            fs::remove_all(entry.path());
        }
        make(profile_ / "draft.json");
        ProfileBook profile = start();
        const auto offer = profile.book().load();
        EXPECT_EQ(offer.scores.has_value() && !offer.scores->records.empty(), takenIn);
        const auto notice = noticeOf(profile);
        if (takenIn) {
            EXPECT_EQ(notice, std::nullopt);
        } else {
            ASSERT_TRUE(notice);
            EXPECT_NE(notice->find("draft.json"), std::string::npos) << *notice;
        }
    }
}

// Whatever is in the book's place that is no sound book is set aside as it
// is, the page is told in its words, and a fresh book keeps the scores.
TEST_F(ProfileBookTest, ABookFileThatCannotBeOpenedIsSetAsideAndAFreshOneTakesItsPlace) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string aside;
        std::string words;
    } cases[] = {
        {"not a database", [](const fs::path& file) { writeOld(file, std::string(4096, 'x')); },
         "corrupt", "成绩册文件已损坏"},
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, "not-a-file",
         "不是普通文件"},
        {"a link elsewhere", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "not-a-file", "不是普通文件"},
        {"of a later version",
         [](const fs::path& file) {
             storage::Database later =
                 storage::Database::open(file.string(), storage::Database::Mode::Create);
             later.run("PRAGMA user_version = 99");
         },
         "newer", "更新版本"},
    };
    for (const auto& [what, make, aside, words] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(profile_)) {
            fs::remove_all(entry.path());
        }
        make(book_);
        ProfileBook profile = start();
        profile.book().keep(profile.nextChange(), {{{"1", "90"}}, 1, false});
        const auto notice = noticeOf(profile);
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find(words), std::string::npos) << *notice;
        const std::string asideName = "markhaven.sqlite." + aside + "-20251214T081320";
        EXPECT_NE(notice->find(asideName), std::string::npos) << *notice;
        EXPECT_TRUE(fs::exists(fs::symlink_status(profile_ / asideName)));
        EXPECT_EQ(notKeptOf(profile), std::nullopt);
        ProfileBook again = start();
        EXPECT_EQ(again.book().load().scores->records.size(), 1u) << "the fresh book kept them";
        EXPECT_EQ(noticeOf(again), std::nullopt);
    }
}

TEST_F(ProfileBookTest, AProfileThatCannotKeepABookHoldsOneInMemoryAndSaysSo) {
    writeOld(profile_ / "draft.json", kOldTyped);
    ProfileBook profile(profile_.string(), "the profile folder is read-only");
    EXPECT_EQ(notKeptOf(profile), "the profile folder is read-only");
    EXPECT_EQ(profile.book().load().scores->records.size(), 2u) << "the old draft is offered";
    EXPECT_TRUE(fs::exists(profile_ / "draft.json")) << "and stays for the next start";
    EXPECT_FALSE(fs::exists(book_));
}

}  // namespace
}  // namespace markhaven::services
