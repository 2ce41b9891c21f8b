#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <random>

#include "scratch_folder.hpp"
#include "storage/draft_store.hpp"
#include "storage/temporary_names.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::services {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

// Loaded text is compared with this exactly, so key order and spacing have to survive. A draft
// parsed and written out again with sorted keys would put changedAt before records and fail.
const std::string kDraft =
    R"({"records":[["3","85.5"],["12","-0"]],"changedAt":1765700000000,"exported":false})";

TEST(DraftStoreWindows, KeepsLoadsReplacesAndDiscardsTheDraft) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"));
    // With no draft on disk the load gives the JSON text null, not an empty string.
    EXPECT_EQ(store.load().draftText, "null");

    ASSERT_EQ(store.keep(store.nextChange(), R"({"records":[],"changedAt":1,"exported":true})"),
              std::nullopt);
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    const auto loaded = store.load();
    EXPECT_EQ(loaded.failure, std::nullopt);
    EXPECT_EQ(loaded.draftText, kDraft);

    ASSERT_EQ(store.discard(store.nextChange()), std::nullopt);
    EXPECT_EQ(store.load().draftText, "null");
    EXPECT_TRUE(std::filesystem::is_empty(pathFromUtf8(folder.utf8("profile"))));
}

// Each file set aside holds scores someone may want back: none is
// overwritten. What could exhaust the load is refused without being parsed.
TEST(DraftStoreWindows, SetsWhatIsNotADraftAsideBesideAnEarlierOne) {
    ScratchFolder folder;
    // The clock stands still at zero, so the files set aside below all want the same name and have
    // to be told apart by a suffix.
    DraftStore store(folder.utf8("profile"), [] { return std::time_t{0}; });
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    const auto draftFile = pathFromUtf8(store.path());
    // The hundred nested brackets are valid JSON and are refused for their depth alone. The last
    // case is 16777217 bytes, one more than 16 MiB.
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"{not json", "it is not valid JSON"},
        {std::string(100, '[') + std::string(100, ']'), "it is nested deeper than 32 levels"},
        {std::string(16 * 1024 * 1024 + 1, ' '), "it is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        // The load before this one moved its bad file away, so each pass puts a new draft file in
        // place and asks for a new name aside.
        put(draftFile, c.bytes);
        const auto loaded = store.load();
        EXPECT_EQ(loaded.draftText, "null");
        ASSERT_TRUE(loaded.failure.has_value());
        EXPECT_TRUE(loaded.failure->starts_with("the draft could not be read (" + c.reason + ")"))
            << *loaded.failure;
        EXPECT_NE(loaded.failure->find("was set aside as"), std::string::npos) << *loaded.failure;
    }
    const auto names = ScratchFolder::namesOf(pathFromUtf8(folder.utf8("profile")));
    // Time zero reads 19700101T000000 in UTC. The first file gets the bare name, the next two get
    // -1 and -2, and no draft.json remains.
    ASSERT_EQ(names, (std::set<std::string>{"draft.json.corrupt-19700101T000000",
                                            "draft.json.corrupt-19700101T000000-1",
                                            "draft.json.corrupt-19700101T000000-2"}));
}

// A draft the next load would refuse is not written over one it would take.
TEST(DraftStoreWindows, ADraftTooLargeToBeReadBackIsNotKept) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"));
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    // keep applies the same size limit as load, before the earlier draft is touched. The failure
    // text names the file, and the next line shows that the earlier draft still loads.
    EXPECT_EQ(store.keep(store.nextChange(), std::string(16 * 1024 * 1024 + 1, ' ')),
              "the draft could not be kept: " + store.path() + ": it is larger than 16 MiB");
    EXPECT_EQ(store.load().draftText, kDraft);
}

TEST(DraftStoreWindows, ScoresReplacedByAnOpenedFileAreKeptAsideAndOfferedNextTime) {
    ScratchFolder folder;
    const std::string profile = folder.utf8("profile");
    const std::string typed = R"({"records":[["1","90"]],"changedAt":1,"exported":false})";
    const std::string opened = R"({"records":[["7","60"]],"changedAt":2,"exported":true})";
    DraftStore store(profile);
    ASSERT_EQ(store.keep(store.nextChange(), typed), std::nullopt);
    // Has to come before the opened file's scores are kept, since that keep writes the draft file
    // the typed scores were in.
    ASSERT_EQ(store.keepAside(store.nextChange()), std::nullopt);
    EXPECT_TRUE(store.holdsKeptAside());
    ASSERT_EQ(store.keep(store.nextChange(), opened), std::nullopt);

    DraftStore nextStart(profile);
    // The copy set aside must not count as a stray file. If the clean-up took it, the load below
    // would give the opened scores.
    nextStart.removeStrayFiles();
    EXPECT_TRUE(nextStart.holdsKeptAside()) << "closing would not ask about the typed scores";
    // Two sets of scores are on disk now, and the load prefers the typed ones set aside over the
    // newer draft.json.
    EXPECT_EQ(nextStart.load().draftText, typed) << "the typed scores were not offered";
    // 恢复: the page keeps them again, and the copy aside has done its work.
    ASSERT_EQ(nextStart.keep(nextStart.nextChange(), typed), std::nullopt);
    EXPECT_FALSE(nextStart.holdsKeptAside());
    EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(profile)), std::set<std::string>{"draft.json"});
}

TEST(DraftStoreWindows, RemovesTheTemporaryAKeepCutShortLeftBehind) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"));
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    // Half a record under a temporary's name, as a keep stopped in the middle would leave it. It
    // was written just now, and the clean-up still takes it without waiting for it to age.
    put(pathFromUtf8(folder.utf8("profile\\.markhaven-k1lled00")), "{\"records\":[");
    EXPECT_EQ(store.removeStrayFiles(), 1);
    EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(folder.utf8("profile"))),
              std::set<std::string>{"draft.json"});
    EXPECT_EQ(store.load().draftText, kDraft);
}

// The environment variable that carries the profile folder to the child, whose command line holds
// only the test library's own options.
constexpr const wchar_t* kKeepLoopFolder = L"MARKHAVEN_KEEP_LOOP";

// A draft large enough that each keep takes a while to write.
std::string largeDraft() {
    // Makes a little under 300 KB, well below the 16 MiB limit. Scores run from 0 to 149, so
    // record 151 is ["151","1"].
    std::string records;
    for (int number = 1; number <= 20000; ++number) {
        records += (number > 1 ? "," : "") + std::string("[\"") + std::to_string(number) + "\",\"" +
                   std::to_string(number % 150) + "\"]";
    }
    return R"({"records":[)" + records + R"(],"changedAt":1765700000000,"exported":false})";
}

// Run only as the child of the test below, which names the profile folder in
// the environment and kills this process in the middle of its keeps.
TEST(DraftStoreWindows, DISABLED_KeepsUntilKilled) {
    std::wstring folder(MAX_PATH, L'\0');
    const DWORD length = GetEnvironmentVariableW(kKeepLoopFolder, folder.data(), MAX_PATH);
    // The call gives 0 when the variable is not set and the needed size when the buffer is too
    // small, so both ends are checked. A run without the variable stops here and does not enter
    // the endless loop.
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    folder.resize(length);
    DraftStore store(utf8FromWide(folder));
    const std::string draft = largeDraft();
    for (;;) {
        ASSERT_EQ(store.keep(store.nextChange(), draft), std::nullopt);
    }
}

TEST(DraftStoreWindows, AKilledKeepLeavesADraftWholeAndNoTemporaryPastTheNextStart) {
    ScratchFolder folder;
    const std::string profile = folder.utf8("profile");
    const std::string draft = largeDraft();
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    // Set before the child starts, because CreateProcessW is given no environment of its own and
    // the child inherits this one.
    ASSERT_TRUE(SetEnvironmentVariableW(kKeepLoopFolder, wideFromUtf8(profile).c_str()));
    std::mt19937 random{std::random_device{}()};
    constexpr int kKills = 5;
    int strayBeforeStart = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // CreateProcessW may write into its command line, so it gets a string it can change, built
        // anew for each child. The quotes keep a path with spaces in one piece. The option to run
        // disabled tests is needed because the DISABLED_ prefix would otherwise make the child
        // skip its only test.
        std::wstring command = L"\"" + std::wstring(self) +
                               L"\" --gtest_also_run_disabled_tests"
                               L" --gtest_filter=DraftStoreWindows.DISABLED_KeepsUntilKilled";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &child));
        // Killed once it keeps, at a random moment of a keep.
        const auto draftFile = pathFromUtf8(profile) / L"draft.json";
        // Gives up after 400 * 50 ms = 20 s, so a child that fails to start cannot hang the test.
        for (int waited = 0; waited < 400 && !std::filesystem::exists(draftFile); ++waited) {
            Sleep(50);
        }
        Sleep(std::uniform_int_distribution<DWORD>(0, 150)(random));
        TerminateProcess(child.hProcess, 9);
        // TerminateProcess returns before the process is gone. Until then its open handles could
        // still block the checks and the clean-up below.
        WaitForSingleObject(child.hProcess, INFINITE);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);

        // Counted before the clean-up and only reported at the end: a kill may fall between two
        // keeps and leave no temporary, so zero is no failure.
        for (const auto& name : ScratchFolder::namesOf(pathFromUtf8(profile))) {
            strayBeforeStart += isTemporaryName(name) ? 1 : 0;
        }
        DraftStore nextStart(profile);
        nextStart.removeStrayFiles();
        EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(profile)),
                  std::set<std::string>{"draft.json"});
        // The whole text is compared, so a keep that wrote straight into draft.json would show up
        // here as a shortened draft.
        EXPECT_EQ(nextStart.load().draftText, draft) << "a torn draft after kill " << kill;
    }
    // Keeps the variable from reaching tests that run later in this process.
    SetEnvironmentVariableW(kKeepLoopFolder, nullptr);
    std::cout << "kills " << kKills << ", stray before the next start " << strayBeforeStart
              << std::endl;
}

}  // namespace
}  // namespace markhaven::services
