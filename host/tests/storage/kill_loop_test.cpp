#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "book_fixture.hpp"

namespace markhaven::storage {
namespace {

// How many kills: a few every day, many when MARKHAVEN_KILL_LOOPS asks (the
// full run's CTest entry asks for 120).
int bookKills() {
    const char* asked = std::getenv("MARKHAVEN_KILL_LOOPS");
    return asked != nullptr ? std::atoi(asked) : 6;
}

// Enters scores one by one, as the page's changes arrive, telling `told`
// each student number once its entry is committed; never returns.
[[noreturn]] void enterUntilKilled(const BookFolder& folder, int told, int first) {
    TermBook book = folder.open();
    std::uint64_t change = 1;
    std::vector<ScoreRecord> records = book.load().scores.value_or(TestScores{}).records;
    book.keep(change++, {records, 1, false});
    std::mt19937 random(static_cast<unsigned>(first));
    for (std::uint64_t version = 1;; ++version) {
        const int number = first + static_cast<int>(version);
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, records.size())(random);
        const ScoreRecord record{std::to_string(number), number % 7 == 0 ? "缺考" : "80"};
        book.apply(change++, version, {{at, 0, {record}}}, static_cast<double>(version), false);
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), record);
        if (write(told, &number, sizeof number) != sizeof number) {
            std::_Exit(2);
        }
    }
}

// kill -9 at any moment: the book passes SQLite's full check, every entry
// whose commit was told is there, and at most the one being committed more.
TEST(BookKillLoop, EveryToldEntryOutlivesKill9AndTheBookStaysSound) {
    const BookFolder folder;
    std::mt19937 random(std::random_device{}());
    std::set<std::string> told;
    int lost = 0;
    int unsound = 0;
    int first = 0;
    for (int kill = 0; kill < bookKills(); ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        first += 100000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            enterUntilKilled(folder, pipeEnds[1], first);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int number = 0;
        while (read(pipeEnds[0], &number, sizeof number) == sizeof number) {
            told.insert(std::to_string(number));
        }
        close(pipeEnds[0]);

        TermBook book = folder.open();
        unsound += book.integrityCheck() == "ok" ? 0 : 1;
        std::set<std::string> kept;
        for (const ScoreRecord& record : book.load().scores.value_or(TestScores{}).records) {
            EXPECT_TRUE(kept.insert(record.number).second) << "a student twice: " << record.number;
        }
        for (const std::string& entry : told) {
            lost += kept.contains(entry) ? 0 : 1;
        }
        EXPECT_LE(kept.size(), told.size() + static_cast<std::size_t>(kill + 1))
            << "more entries than were made";
    }
    std::cout << "book kills " << bookKills() << ", entries told " << told.size() << ", lost "
              << lost << ", unsound books " << unsound << std::endl;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unsound, 0);
}

}  // namespace
}  // namespace markhaven::storage
