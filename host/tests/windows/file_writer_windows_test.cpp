#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "scratch_folder.hpp"
#include "services/file_answers.hpp"
#include "storage/file_writer.hpp"
#include "storage/system_text_windows.hpp"

namespace markhaven::services {
namespace {

using testing_windows::bytes;
using testing_windows::bytesOf;
using testing_windows::put;
using testing_windows::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// The page's text for a failed write, nothing once written.
std::optional<std::string> write(const std::string& path, const Bytes& contents) {
    const auto written = writeFile(path, contents);
    return written.ok() ? std::nullopt : std::optional(writeProblemText(path, written.problem()));
}

TEST(FileWriterWindows, WritesExactlyTheBytesUnderAWideNameAndLeavesNothingBeside) {
    ScratchFolder folder;
    // Holds each byte value once. Written in text mode, byte 10 would become 13 10 and the file
    // would have 257 bytes.
    Bytes everyByte(256);
    for (int i = 0; i < 256; ++i) {
        everyByte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    // Empty contents, text with Windows line ends, every byte value, and 1 << 20 bytes, which is 1
    // MiB. They go to one target in turn, so each after the first also replaces a file.
    const Bytes cases[] = {{}, bytes("Number,Score\r\n3,85.5"), everyByte, Bytes(1 << 20, 'x')};
    for (const Bytes& contents : cases) {
        const std::string target = folder.utf8("成绩.csv");
        ASSERT_EQ(write(target, contents), std::nullopt);
        EXPECT_EQ(bytesOf(pathFromUtf8(target)), contents);
        EXPECT_EQ(folder.names(), std::set<std::string>{"成绩.csv"});
    }
}

// A write killed in the middle leaves its temporary; the next write into that
// folder removes it once no write still under way can own it.
TEST(FileWriterWindows, RemovesTheTemporariesAKilledWriteLeftInItsFolder) {
    ScratchFolder folder;
    put(pathFromUtf8(folder.utf8(".markhaven-0ld0ne00")), "half");
    put(pathFromUtf8(folder.utf8(".markhaven-n0w0ne00")), "half");
    // Both leftovers have a temporary's name, and age alone separates them. The one set back five
    // minutes is removed; the other is new enough to belong to a write still under way and has to
    // stay.
    std::filesystem::last_write_time(
        pathFromUtf8(folder.utf8(".markhaven-0ld0ne00")),
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    ASSERT_EQ(write(folder.utf8("scores.csv"), bytes("new")), std::nullopt);
    EXPECT_EQ(folder.names(), (std::set<std::string>{".markhaven-n0w0ne00", "scores.csv"}));
}

TEST(FileWriterWindows, ReplacesALongerFileWhole) {
    ScratchFolder folder;
    const std::string target = folder.utf8("scores.csv");
    // Three bytes replace 5000. A write that did not cut the old file off would leave 4997 of its
    // bytes behind the new ones.
    put(pathFromUtf8(target), std::string(5000, 'o'));
    ASSERT_EQ(write(target, bytes("new")), std::nullopt);
    EXPECT_EQ(bytesOf(pathFromUtf8(target)), bytes("new"));
    EXPECT_EQ(folder.names(), std::set<std::string>{"scores.csv"});
}

// A spreadsheet program keeps the file it shows open, sharing reading only.
TEST(FileWriterWindows, AFileHeldOpenElsewhereIsLeftAsItWasWithAClearText) {
    ScratchFolder folder;
    const std::string target = folder.utf8("held.csv");
    put(pathFromUtf8(target), "old");
    // The handle shares reading and nothing else, so Windows refuses to replace or write the file
    // while it is open.
    const HANDLE held = CreateFileW(pathFromUtf8(target).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const auto failure = write(target, bytes("new"));
    // Closed after the write was tried and before the checks, so the handle plays no part in
    // reading the file back.
    CloseHandle(held);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "path: " + target + ": " + windowsSystemText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(bytesOf(pathFromUtf8(target)), bytes("old"));
    // The failed write has to remove its own temporary as well.
    EXPECT_EQ(folder.names(), std::set<std::string>{"held.csv"});
}

TEST(FileWriterWindows, RefusesWhatCannotBeWrittenNamingThePath) {
    ScratchFolder folder;
    const std::string readOnly = folder.utf8("protected.csv");
    put(pathFromUtf8(readOnly), "kept");
    SetFileAttributesW(pathFromUtf8(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    std::filesystem::create_directory(pathFromUtf8(folder.utf8("a folder")));

    // Each case fails for its own reason, and the text has to give that reason. A missing parent
    // folder is reported, not created.
    const struct {
        std::string path;
        DWORD error;
    } cases[] = {
        {readOnly, ERROR_ACCESS_DENIED},
        {folder.utf8("a folder"), kErrorIsAFolder},
        {folder.utf8("missing\\scores.csv"), ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.path, bytes("new")),
                  "path: " + c.path + ": " + windowsSystemText(c.error));
    }
    EXPECT_EQ(bytesOf(pathFromUtf8(readOnly)), bytes("kept"));
    // Windows does not delete a file marked read-only, so the mark comes off once the write has
    // been refused.
    SetFileAttributesW(pathFromUtf8(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a folder", "protected.csv"}));
}

// An export folder deep in a OneDrive or a school share: the program's
// manifest declares long paths, and a target past 260 characters is written
// and replaced like any other.
TEST(FileWriterWindows, WritesAndReplacesInAFolderDeeperThanTheOldPathLimit) {
    ScratchFolder folder;
    std::string deep = folder.utf8("");
    while (pathFromUtf8(deep).wstring().size() < 300) {
        deep += "\\二年级三班成绩汇总-期中考试";
    }
    ASSERT_TRUE(std::filesystem::create_directories(pathFromUtf8(deep)));
    const std::string target = deep + "\\成绩.csv";
    ASSERT_GT(pathFromUtf8(target).wstring().size(), static_cast<std::size_t>(MAX_PATH));
    ASSERT_EQ(write(target, bytes("first")), std::nullopt);
    ASSERT_EQ(write(target, bytes("second")), std::nullopt);
    EXPECT_EQ(bytesOf(pathFromUtf8(target)), bytes("second"));
    // Listed by the system's own calls: the C++ library's folder listing
    // stops at the old limit.
    std::set<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((pathFromUtf8(deep) / L"*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        names.insert(utf8FromPath(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "成绩.csv"}));
}

TEST(WindowsSystemText, IsUtf8TextWithTheErrorNumber) {
    const std::string text = windowsSystemText(ERROR_SHARING_VIOLATION);
    // ERROR_SHARING_VIOLATION is error 32. The size check after this one makes sure that a
    // description stands before the number.
    EXPECT_TRUE(text.ends_with(" (os error 32)")) << text;
    EXPECT_GT(text.size(), std::string(" (os error 32)").size());
    // Windows ends its own messages with a line break, which has to be cut off for the number to
    // follow on the same line.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace markhaven::services
