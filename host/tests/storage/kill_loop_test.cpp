#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "book_fixture.hpp"
#include "book_rows.hpp"
#include "storage/book_backup.hpp"
#include "storage/schema.hpp"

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

// A book of `scores` scores in the class `name`, laid out in pages of `pageSize`.
std::string bookImage(const std::string& name, int scores, int pageSize) {
    Database made = Database::open(":memory:", Database::Mode::Create);
    made.run("PRAGMA page_size = " + std::to_string(pageSize));
    migrate(made);
    Statement klass(made.handle(), "INSERT INTO classes (id, name) VALUES (1, ?1)");
    klass.bind(1, name).run();
    made.run("INSERT INTO tests (id, class_id, name) VALUES (1, 1, '期中')");
    made.run("INSERT INTO settings (key, value) VALUES ('current-test', '1')");
    Statement score(made.handle(),
                    "INSERT INTO scores (test_id, position, number, score, changed_at)"
                    " VALUES (1, ?1, ?2, '80', 1)");
    for (int number = 1; number <= scores; ++number) {
        score.bind(1, static_cast<std::int64_t>(number)).bind(2, std::to_string(number)).run();
    }
    return imageOf(made);
}

// kill -9 while one book after another is restored, one of them in pages of
// another size: the book is always one of the two, whole, never a mix.
TEST(BookKillLoop, AKillDuringARestoreLeavesOneBookOrTheOther) {
    const BookFolder folder;
    const std::array images = {bookImage("三年一班", 3000, 4096),
                               bookImage("三年二班", 2000, 1024)};
    std::vector<std::vector<std::string>> books;
    for (const std::string& image : images) {
        const std::string path = (folder.folder() / "image.sqlite").string();
        std::ofstream(path, std::ios::binary) << image;
        books.push_back(rowsOfBook(path));
        std::filesystem::remove(path);
    }
    {
        TermBook book = folder.open();
        Database first = checkedBook(images[0]);
        book.replaceWith(1, first);
    }
    std::mt19937 random(std::random_device{}());
    int mixed = 0;
    for (int kill = 0; kill < bookKills(); ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TermBook book = folder.open();
            for (std::uint64_t change = 1;; ++change) {
                Database next = checkedBook(images[change % 2]);
                book.replaceWith(change, next);
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(2000, 60000)(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const TermBook reopened = folder.open();
        const auto rows = rowsOfBook(folder.path());
        mixed += rows == books[0] || rows == books[1] ? 0 : 1;
    }
    std::cout << "restore kills " << bookKills() << ", mixed books " << mixed << std::endl;
    EXPECT_EQ(mixed, 0);
}

}  // namespace
}  // namespace markhaven::storage
