// The term book's figures, on this machine's disk: an entry's commit on the
// worker (median and 95th percentile) in a test of 1,000 and of 50,000
// records, opening a school year's book (4 classes × 30 tests × 50
// students) and its size, switching to a test of 60 students, a class's
// term, and the book's backup image, its check and its restore. Prints
// figures; it is no test.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/book_backup.hpp"
#include "storage/book_file.hpp"
#include "storage/term_book.hpp"

namespace {

namespace fs = std::filesystem;
using markhaven::storage::ScoreRecord;
using markhaven::storage::TermBook;
using markhaven::storage::TestHeading;
using markhaven::storage::TestScores;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TermBook openBook(const std::string& path) {
    return TermBook(
        markhaven::storage::openBookFile(path), [] { return 1765700000000.0; },
        [] {
            return TestHeading{"数学", "期中", "2027-01-04", 100, 85};
        });
}

std::vector<ScoreRecord> students(int count, int from = 1) {
    std::vector<ScoreRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back({std::to_string(from + i), std::to_string(60 + i % 41)});
    }
    return records;
}

// Entries one at a time, each committed: the median and 95th percentile.
void commitFigures(const std::string& folder, int size) {
    const std::string path = folder + "/commit-" + std::to_string(size) + ".sqlite";
    TermBook book = openBook(path);
    std::uint64_t change = 1;
    book.keep(change++, {students(size), 1, false});
    std::vector<double> times;
    for (std::uint64_t version = 1; version <= 200; ++version) {
        const auto start = Clock::now();
        book.apply(change++, version,
                   {{static_cast<std::size_t>(version * 37 % static_cast<std::uint64_t>(size)),
                     0,
                     {{std::to_string(1000000 + version), "88"}}}},
                   static_cast<double>(version), false);
        times.push_back(msSince(start));
    }
    std::ranges::sort(times);
    std::printf("entry commit at %6d records: median %.2f ms, 95th percentile %.2f ms\n", size,
                times[times.size() / 2], times[times.size() * 95 / 100]);
}

void schoolYear(const std::string& folder) {
    const std::string path = folder + "/year.sqlite";
    {
        TermBook book = openBook(path);
        std::uint64_t change = 1;
        for (int group = 0; group < 4; ++group) {
            for (int test = 0; test < 30; ++test) {
                book.newTest(
                    change++, test == 0 ? std::nullopt : std::optional(book.currentTest()->classId),
                    "班级" + std::to_string(group), {"数学", "测验", "2027-01-04", 100, 85});
                book.keep(change++, {students(50), 1, true});
            }
        }
    }
    const auto start = Clock::now();
    TermBook book = openBook(path);
    const auto contents = book.contents();
    const double opened = msSince(start);
    std::uintmax_t bytes = 0;
    for (const char* part : {"", "-wal", "-shm"}) {
        std::error_code error;
        const auto size = fs::file_size(path + part, error);
        bytes += error ? 0 : size;
    }
    std::printf(
        "book of 4 classes x 30 tests x 50 students: opened and listed (%zu tests) in %.1f ms,"
        " %.2f MB on disk\n",
        contents.tests.size(), opened, static_cast<double>(bytes) / 1e6);

    std::vector<double> switches;
    std::uint64_t change = 100000;
    for (int round = 0; round < 40; ++round) {
        const auto test = contents.tests[static_cast<std::size_t>(round * 7 % 120)];
        const auto at = Clock::now();
        book.openTest(change++, test.id);
        switches.push_back(msSince(at));
    }
    std::ranges::sort(switches);
    std::printf("switching to a test of 50 students, in the book: median %.2f ms\n",
                switches[switches.size() / 2]);

    auto at = Clock::now();
    const auto term = book.term(contents.classes.at(0).id);
    std::printf("a class's term (%zu tests x 50 students): %.2f ms\n", term->tests.size(),
                msSince(at));
    at = Clock::now();
    const std::string image = book.image(1765700000000.0);
    const double imaged = msSince(at);
    at = Clock::now();
    markhaven::storage::Database candidate = markhaven::storage::checkedBook(image);
    const double checked = msSince(at);
    at = Clock::now();
    book.replaceWith(change++, candidate);
    std::printf(
        "the whole book's backup image (%.2f MB): taken in %.1f ms, checked and migrated in"
        " %.1f ms, restored in %.1f ms\n",
        static_cast<double>(image.size()) / 1e6, imaged, checked, msSince(at));
}

}  // namespace

int main() {
    char pattern[] = "/var/tmp/markhaven-book-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) {
        return 1;
    }
    commitFigures(folder, 1000);
    commitFigures(folder, 50000);
    schoolYear(folder);
    fs::remove_all(folder);
    return 0;
}
