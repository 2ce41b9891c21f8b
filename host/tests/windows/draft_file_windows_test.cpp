#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <random>

#include "child_test.hpp"
#include "scratch_folder.hpp"
#include "storage/draft_file.hpp"
#include "storage/platform_files.hpp"
#include "storage/temporary_names.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::storage {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

const std::string kDraft =
    R"({"records":[["3","85.5"],["12","-0"]],"changedAt":1765700000000,"exported":false})";

// What could exhaust the first start's import is refused without being
// parsed, and the file stays where it is for whoever looks.
TEST(DraftFileWindows, AnEarlierVersionsDraftIsReadAndWhatIsNoDraftIsRefused) {
    ScratchFolder folder;
    const std::string path = folder.utf8("draft.json");
    const auto missing = readDraftFile(path);
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing.value().is_null());

    put(pathFromUtf8(path), kDraft);
    const auto read = readDraftFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), nlohmann::json::parse(kDraft));

    using Kind = OldFileProblem::Kind;
    const struct {
        std::string bytes;
        Kind kind;
        std::optional<FileProblem::Kind> file;
    } cases[] = {
        {"", Kind::Empty, std::nullopt},
        {"{not json", Kind::NotJson, std::nullopt},
        {R"({"records":"3","changedAt":1,"exported":false})", Kind::NotItsShape, std::nullopt},
        {std::string(100, '[') + std::string(100, ']'), Kind::NestedTooDeep, std::nullopt},
        {std::string(16 * 1024 * 1024 + 1, ' '), Kind::Unreadable, FileProblem::Kind::TooLarge},
    };
    for (const auto& c : cases) {
        put(pathFromUtf8(path), c.bytes);
        const auto refused = readDraftFile(path);
        ASSERT_FALSE(refused.ok()) << c.bytes.substr(0, 40);
        EXPECT_EQ(refused.problem().kind, c.kind) << c.bytes.substr(0, 40);
        EXPECT_EQ(refused.problem().file.has_value(), c.file.has_value());
        if (c.file && refused.problem().file) {
            EXPECT_EQ(refused.problem().file->kind, *c.file);
        }
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"draft.json"});
}

TEST(DraftFileWindows, RemovesWhatAKilledWriteLeftBehindAndNothingElse) {
    ScratchFolder folder;
    for (const char* name : {"draft.json", ".markhaven-k1lled00", ".draft.json-Ab12Cd",
                             "draft.json.replaced-20251214T101010"}) {
        put(folder.path() / pathFromUtf8(name), "{\"records\":[");
    }
    EXPECT_EQ(removeStrayProfileFiles(folder.utf8("")), 2);
    EXPECT_EQ(folder.names(),
              (std::set<std::string>{"draft.json", "draft.json.replaced-20251214T101010"}));
}

constexpr const wchar_t* kWriteLoopFolder = L"MARKHAVEN_WRITE_LOOP";

// A file large enough that each write takes a while; `digit` tells two apart.
std::string largeFile(char digit) {
    std::string records;
    for (int number = 1; number <= 20000; ++number) {
        records += (number > 1 ? "," : "") + std::string("[\"") + std::to_string(number) + "\",\"" +
                   digit + "\"]";
    }
    return R"({"records":[)" + records + R"(],"changedAt":1765700000000,"exported":false})";
}

// Run only as the child of the test below, which names the profile folder in
// the environment and kills this process in the middle of its writes.
TEST(DraftFileWindows, DISABLED_WritesWholeUntilKilled) {
    std::wstring folder(MAX_PATH, L'\0');
    const DWORD length = GetEnvironmentVariableW(kWriteLoopFolder, folder.data(), MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    folder.resize(length);
    const std::string profile = utf8FromWide(folder);
    ASSERT_TRUE(makeProfileFolder(profile).ok());
    const std::string kept = pathIn(profile, "kept.sqlite");
    const std::string older = largeFile('1');
    const std::string newer = largeFile('2');
    for (int write = 0;; ++write) {
        ASSERT_TRUE(replaceWhole(kept, write % 2 == 0 ? older : newer).ok());
    }
}

// What the profile folder keeps whole (the book's copies) is written by
// replaceWhole; the next start removes what a kill left beside it.
TEST(DraftFileWindows, AKilledWholeWriteLeavesOneFileWholeAndNoTemporaryPastTheNextStart) {
    ScratchFolder folder;
    const std::string profile = folder.utf8("profile");
    const std::string older = largeFile('1');
    const std::string newer = largeFile('2');
    ASSERT_TRUE(SetEnvironmentVariableW(kWriteLoopFolder, wideFromUtf8(profile).c_str()));
    std::mt19937 random{std::random_device{}()};
    constexpr int kKills = 5;
    int strayBeforeStart = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        testing_windows::ChildTest child(L"DraftFileWindows.DISABLED_WritesWholeUntilKilled");
        // Killed once it writes, at a random moment of a write.
        const auto kept = pathFromUtf8(profile) / L"kept.sqlite";
        for (int waited = 0; waited < 400 && !std::filesystem::exists(kept); ++waited) {
            Sleep(50);
        }
        Sleep(std::uniform_int_distribution<DWORD>(0, 150)(random));
        child.terminate();

        for (const auto& name : ScratchFolder::namesOf(pathFromUtf8(profile))) {
            strayBeforeStart += isTemporaryName(name) ? 1 : 0;
        }
        removeStrayProfileFiles(profile);
        EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(profile)),
                  std::set<std::string>{"kept.sqlite"});
        const auto found = testing_windows::bytesOf(kept);
        const std::string text(found.begin(), found.end());
        EXPECT_TRUE(text == older || text == newer) << "a torn file after kill " << kill;
    }
    SetEnvironmentVariableW(kWriteLoopFolder, nullptr);
    std::cout << "kills " << kKills << ", stray before the next start " << strayBeforeStart
              << std::endl;
}

}  // namespace
}  // namespace markhaven::storage
