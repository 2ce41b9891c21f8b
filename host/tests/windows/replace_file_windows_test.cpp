#include "storage/replace_file_windows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scratch_folder.hpp"
#include "storage/handle_windows.hpp"

// ReplaceFileW's partial failures, each end state its documentation names
// made by a stand-in, and what the replace leaves after finishing or undoing.
namespace markhaven::services {
namespace {

namespace fs = std::filesystem;
using testing_windows::bytes;
using testing_windows::bytesOf;
using testing_windows::put;
using testing_windows::ScratchFolder;

// Opens a file sharing nothing, so that no rename of it can succeed.
struct Held {
    explicit Held(const fs::path& path)
        : handle{CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)} {}
    Handle handle;
};

struct Fixture {
    ScratchFolder folder;
    fs::path target = folder.path() / L"成绩.csv";
    fs::path replacement = folder.path() / L".markhaven-n3wbyt3s";
    Fixture() {
        put(target, "old");
        put(replacement, "new");
    }
    // Whatever the folder holds besides the two files, with its bytes.
    std::string rest() const {
        std::string found;
        for (const auto& name : folder.names()) {
            if (name != "成绩.csv" && name != ".markhaven-n3wbyt3s") {
                const auto held = bytesOf(folder.path() / pathFromUtf8(name));
                found += name.substr(name.size() - 4) + "=" + std::string(held.begin(), held.end());
            }
        }
        return found;
    }
};

BOOL failing(DWORD error) {
    SetLastError(error);
    return FALSE;
}

TEST(ReplaceFileWindows, ASuccessfulReplaceLeavesOnlyTheNewBytesAtTheTarget) {
    Fixture f;
    const Replaced replaced = replaceKeepingOneCopy(f.target, f.replacement);
    EXPECT_EQ(replaced.error, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(bytesOf(f.target), bytes("new"));
    EXPECT_EQ(f.folder.names(), std::set<std::string>{"成绩.csv"});
}

// Each documented end state of a failed replace, and where the bytes are
// once the failure is finished or undone.
TEST(ReplaceFileWindows, EachPartialFailureEndsWithTheOldOrTheNewBytesAtTheTarget) {
    const struct {
        const char* what;
        DWORD error;
        // Brings the folder into the state the failure leaves.
        std::function<void(const fs::path& target, const fs::path& replacement,
                           const fs::path& backup)>
            leave;
        const char* atTarget;
        bool replacementLeft;
    } cases[] = {
        {"1175: nothing was renamed", ERROR_UNABLE_TO_REMOVE_REPLACED, [](auto&, auto&, auto&) {},
         "old", true},
        {"1176 with a backup name: both keep their names", ERROR_UNABLE_TO_MOVE_REPLACEMENT,
         [](auto&, auto&, auto&) {}, "old", true},
        {"1176 as without a backup: the target is gone", ERROR_UNABLE_TO_MOVE_REPLACEMENT,
         [](auto& target, auto&, auto&) { DeleteFileW(target.c_str()); }, "new", false},
        {"1176 with the old file moved to the backup", ERROR_UNABLE_TO_MOVE_REPLACEMENT,
         [](auto& target, auto&, auto& backup) { MoveFileW(target.c_str(), backup.c_str()); },
         "new", false},
        {"1177: the old file survives under the backup's name", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2,
         [](auto& target, auto&, auto& backup) { MoveFileW(target.c_str(), backup.c_str()); },
         "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const Replaced replaced = replaceKeepingOneCopy(
            f.target, f.replacement,
            [&](const wchar_t* target, const wchar_t* replacement, const wchar_t* backup) {
                c.leave(target, replacement, backup);
                return failing(c.error);
            });
        EXPECT_EQ(bytesOf(f.target), bytes(c.atTarget));
        EXPECT_EQ(replaced.error, std::string(c.atTarget) == "new" ? 0 : c.error);
        EXPECT_TRUE(replaced.newKeptAs.empty());
        EXPECT_TRUE(replaced.oldKeptAs.empty());
        EXPECT_EQ(fs::exists(f.replacement), c.replacementLeft);
        EXPECT_EQ(f.rest(), "");
    }
}

// 1177 with the new file held by another program: the old one goes back.
TEST(ReplaceFileWindows, APartialReplaceThatCannotBeFinishedIsUndone) {
    Fixture f;
    std::optional<Held> held;
    const Replaced replaced = replaceKeepingOneCopy(
        f.target, f.replacement,
        [&](const wchar_t* target, const wchar_t* replacement, const wchar_t* backup) {
            MoveFileW(target, backup);
            held.emplace(replacement);
            return failing(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
        });
    held.reset();
    EXPECT_EQ(replaced.error, static_cast<DWORD>(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2));
    EXPECT_EQ(bytesOf(f.target), bytes("old"));
    EXPECT_TRUE(replaced.newKeptAs.empty());
    EXPECT_EQ(f.rest(), "");
}

// Neither finished nor undone: both copies stay, named, and the new one not
// under a name the sweep of stray temporaries would take.
TEST(ReplaceFileWindows, WhatCanBeNeitherFinishedNorUndoneKeepsBothCopies) {
    for (const bool replacementMovable : {false, true}) {
        SCOPED_TRACE(replacementMovable ? "the new file can be renamed" : "nothing moves");
        Fixture f;
        std::optional<Held> heldOld;
        std::optional<Held> heldNew;
        fs::path backupName;
        fs::path blocker = f.target;
        const Replaced replaced = replaceKeepingOneCopy(
            f.target, f.replacement,
            [&](const wchar_t* target, const wchar_t* replacement, const wchar_t* backup) {
                MoveFileW(target, backup);
                backupName = backup;
                heldOld.emplace(backup);
                if (replacementMovable) {
                    // A folder now stands at the target's name.
                    CreateDirectoryW(target, nullptr);
                } else {
                    heldNew.emplace(replacement);
                }
                return failing(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
            });
        heldOld.reset();
        heldNew.reset();
        EXPECT_EQ(replaced.error, static_cast<DWORD>(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2));
        EXPECT_EQ(replaced.oldKeptAs, backupName);
        EXPECT_EQ(bytesOf(replaced.oldKeptAs), bytes("old"));
        ASSERT_FALSE(replaced.newKeptAs.empty());
        EXPECT_EQ(bytesOf(replaced.newKeptAs), bytes("new"));
        EXPECT_EQ(replaced.newKeptAs == f.replacement, !replacementMovable);
        RemoveDirectoryW(blocker.c_str());
    }
}

}  // namespace
}  // namespace markhaven::services
