#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "book_fixture.hpp"
#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

namespace fs = std::filesystem;

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A sound book with a few scores, to be spoilt.
void makeBook(const BookFolder& folder) {
    TermBook book = folder.open();
    std::vector<ScoreRecord> many;
    for (int i = 0; i < 2000; ++i) {
        many.push_back({std::to_string(i), "80"});
    }
    book.keep(changes_.next(), {many, 1, false});
}

struct Hostile {
    const char* what;
    std::function<void(const BookFolder&)> make;
    BookProblem::Kind kind;
};

TEST(BookFile, ANewBookIsForTheUserAloneAndLogsAhead) {
    const BookFolder folder;
    TermBook book = folder.open();
    book.keep(changes_.next(), {{{"1", "90"}}, 1, false});
    EXPECT_EQ(modeOf(folder.path()), 0600u);
    EXPECT_EQ(modeOf(folder.path() + "-wal"), 0600u);
    Database database = openBookFile(folder.path());
    EXPECT_EQ(database.firstText("PRAGMA journal_mode"), "wal");
}

TEST(BookFile, WhatIsNoSoundBookIsRefusedAndLeftAsItWas) {
    const std::vector<Hostile> hostile = {
        {"truncated",
         [](const BookFolder& folder) {
             makeBook(folder);
             fs::resize_file(folder.path(), fs::file_size(folder.path()) / 2);
         },
         BookProblem::Kind::NotABook},
        {"not a database",
         [](const BookFolder& folder) { put(folder.path(), std::string(5000, 'x')); },
         BookProblem::Kind::NotABook},
        {"a FIFO", [](const BookFolder& folder) { mkfifo(folder.path().c_str(), 0600); },
         BookProblem::Kind::NotAFile},
        {"a link elsewhere",
         [](const BookFolder& folder) {
             const std::string elsewhere = (folder.folder() / "elsewhere.sqlite").string();
             put(elsewhere, "");
             fs::create_symlink(elsewhere, folder.path());
         },
         BookProblem::Kind::NotAFile},
        {"too large",
         [](const BookFolder& folder) {
             put(folder.path(), "SQLite format 3");
             fs::resize_file(folder.path(), 100u << 20);
         },
         BookProblem::Kind::NotAFile},
        {"of a later version",
         [](const BookFolder& folder) {
             makeBook(folder);
             Database database = openBookFile(folder.path());
             database.run("PRAGMA user_version = 7");
         },
         BookProblem::Kind::Newer},
    };
    for (const Hostile& file : hostile) {
        SCOPED_TRACE(file.what);
        const BookFolder folder;
        file.make(folder);
        struct stat before {};
        lstat(folder.path().c_str(), &before);
        try {
            openBookFile(folder.path());
            ADD_FAILURE() << "opened";
        } catch (const BookError& error) {
            EXPECT_EQ(error.problem().kind, file.kind) << error.what();
        }
        struct stat after {};
        lstat(folder.path().c_str(), &after);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

TEST(BookFile, ABookAnotherProgramHoldsLockedIsReportedAsLocked) {
    const BookFolder folder;
    makeBook(folder);
    Database other = Database::open(folder.path(), Database::Mode::ReadWrite);
    other.run("PRAGMA locking_mode = EXCLUSIVE");
    other.run("BEGIN EXCLUSIVE");
    other.run("DELETE FROM settings");
    try {
        openBookFile(folder.path());
        ADD_FAILURE() << "opened";
    } catch (const BookError& error) {
        EXPECT_EQ(error.problem().kind, BookProblem::Kind::Locked) << error.what();
    }
}

TEST(BookFile, AReadOnlyBookIsReportedAsSuch) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes through permissions";
    }
    const BookFolder folder;
    makeBook(folder);
    fs::permissions(folder.path(), fs::perms::owner_read);
    try {
        openBookFile(folder.path());
        ADD_FAILURE() << "opened";
    } catch (const BookError& error) {
        EXPECT_EQ(error.problem().kind, BookProblem::Kind::ReadOnly) << error.what();
    }
}

}  // namespace
}  // namespace markhaven::storage
