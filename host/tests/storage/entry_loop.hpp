#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "book_fixture.hpp"

namespace markhaven::storage {

// Enters scores one by one into the book at `path`, as the page's changes
// arrive, calling `tell` with each student number once its entry is
// committed; never returns. The kill loops kill it at any moment.
[[noreturn]] inline void enterUntilKilled(const std::string& path, int first,
                                          const std::function<void(int)>& tell) {
    TermBook book(
        openBookFile(path), [] { return 1765700000000.0; }, dayHeading);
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
        tell(number);
    }
}

// What the book holds after a kill, against the entries told so far.
struct AfterKill {
    bool sound = false;
    int lost = 0;
};

// Opens the book as the next start does; every entry told must be there, each
// student once, and at most one more per kill than were told.
inline AfterKill checkAfterKill(const BookFolder& folder, const std::set<std::string>& told,
                                int kills) {
    TermBook book = folder.open();
    AfterKill found{book.integrityCheck() == "ok", 0};
    std::set<std::string> kept;
    for (const ScoreRecord& record : book.load().scores.value_or(TestScores{}).records) {
        EXPECT_TRUE(kept.insert(record.number).second) << "a student twice: " << record.number;
    }
    for (const std::string& entry : told) {
        found.lost += kept.contains(entry) ? 0 : 1;
    }
    EXPECT_LE(kept.size(), told.size() + static_cast<std::size_t>(kills))
        << "more entries than were made";
    return found;
}

}  // namespace markhaven::storage
