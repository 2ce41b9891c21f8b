#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>

#include "book_fixture.hpp"
#include "child_test.hpp"
#include "entry_loop.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::storage {
namespace {

constexpr const wchar_t* kBookFolder = L"MARKHAVEN_KILL_BOOK";
constexpr const wchar_t* kFirstNumber = L"MARKHAVEN_KILL_FIRST";

std::wstring environment(const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), MAX_PATH);
    value.resize(length < MAX_PATH ? length : 0);
    return value;
}

int bookKills() {
    const char* asked = std::getenv("MARKHAVEN_KILL_LOOPS");
    return asked != nullptr ? std::atoi(asked) : 6;
}

// Run only as the child of the test below, which names the book's folder in
// the environment and terminates this process in the middle of its entries.
// Each committed entry's number is appended to told.bin in the folder.
TEST(BookKillLoopWindows, DISABLED_EntersUntilKilled) {
    const std::wstring folder = environment(kBookFolder);
    ASSERT_FALSE(folder.empty());
    const HANDLE told = CreateFileW((folder + L"\\told.bin").c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(told, INVALID_HANDLE_VALUE);
    enterUntilKilled(utf8FromWide(folder + L"\\markhaven.sqlite"),
                     std::stoi(environment(kFirstNumber)), [told](int number) {
                         DWORD written = 0;
                         if (!WriteFile(told, &number, sizeof number, &written, nullptr)) {
                             std::_Exit(2);
                         }
                     });
}

// The entries told so far, as the child wrote them.
std::set<std::string> toldIn(const BookFolder& folder) {
    std::set<std::string> told;
    std::ifstream file(folder.folder() / L"told.bin", std::ios::binary);
    int number = 0;
    while (file.read(reinterpret_cast<char*>(&number), sizeof number)) {
        told.insert(std::to_string(number));
    }
    return told;
}

// TerminateProcess at any moment: the book passes SQLite's full check, every
// entry whose commit was told is there, and at most the one being committed
// more.
TEST(BookKillLoopWindows, EveryToldEntryOutlivesTerminationAndTheBookStaysSound) {
    const BookFolder folder;
    ASSERT_TRUE(SetEnvironmentVariableW(kBookFolder, folder.folder().c_str()));
    std::mt19937 random(std::random_device{}());
    int lost = 0;
    int unsound = 0;
    std::size_t told = 0;
    for (int kill = 0; kill < bookKills(); ++kill) {
        const std::size_t toldBefore = toldIn(folder).size();
        ASSERT_TRUE(
            SetEnvironmentVariableW(kFirstNumber, std::to_wstring((kill + 1) * 100000).c_str()));
        testing_windows::ChildTest child(L"BookKillLoopWindows.DISABLED_EntersUntilKilled");
        // Terminated once it enters, at a random moment of its entries; a
        // child that ends by itself has failed.
        for (int waited = 0;
             waited < 3000 && toldIn(folder).size() == toldBefore && child.running(); ++waited) {
            Sleep(10);
        }
        Sleep(std::uniform_int_distribution<DWORD>(0, 40)(random));
        EXPECT_TRUE(child.running()) << "the child ended";
        child.terminate();

        const std::set<std::string> toldNow = toldIn(folder);
        EXPECT_GT(toldNow.size(), toldBefore) << "no entry was made before kill " << kill;
        const AfterKill found = checkAfterKill(folder, toldNow, kill + 1);
        unsound += found.sound ? 0 : 1;
        lost += found.lost;
        told = toldNow.size();
    }
    SetEnvironmentVariableW(kBookFolder, nullptr);
    SetEnvironmentVariableW(kFirstNumber, nullptr);
    std::cout << "book kills " << bookKills() << ", entries told " << told << ", lost " << lost
              << ", unsound books " << unsound << std::endl;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unsound, 0);
}

}  // namespace
}  // namespace markhaven::storage
