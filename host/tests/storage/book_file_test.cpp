#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>

#include "book_fixture.hpp"
#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

namespace fs = std::filesystem;

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(pathFromUtf8(path), std::ios::binary) << bytes;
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

// What a file's place holds, as far as a refused open could change it.
struct Seen {
    fs::file_type type;
    fs::perms perms;
    std::uintmax_t size;
    bool operator==(const Seen&) const = default;
};

Seen seen(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(pathFromUtf8(path), error);
    const bool regular = status.type() == fs::file_type::regular;
    return {status.type(), status.permissions(), regular ? fs::file_size(pathFromUtf8(path)) : 0};
}

void expectRefusedAndLeftAsItWas(const std::vector<Hostile>& hostile) {
    for (const Hostile& file : hostile) {
        SCOPED_TRACE(file.what);
        const BookFolder folder;
        file.make(folder);
        const Seen before = seen(folder.path());
        try {
            openBookFile(folder.path());
            ADD_FAILURE() << "opened";
        } catch (const BookError& error) {
            EXPECT_EQ(error.problem().kind, file.kind) << error.what();
        }
        EXPECT_TRUE(seen(folder.path()) == before);
    }
}

TEST(BookFile, ANewBookLogsAhead) {
    const BookFolder folder;
    TermBook book = folder.open();
    book.keep(changes_.next(), {{{"1", "90"}}, 1, false});
    Database database = openBookFile(folder.path());
    EXPECT_EQ(database.firstText("PRAGMA journal_mode"), "wal");
}

TEST(BookFile, ANewBookIsForTheUserAlone) {
#ifdef _WIN32
    GTEST_SKIP() << "file modes are POSIX's; on Windows the profile folder's own access list "
                    "keeps the book private";
#else
    const BookFolder folder;
    TermBook book = folder.open();
    book.keep(changes_.next(), {{{"1", "90"}}, 1, false});
    EXPECT_EQ(modeOf(folder.path()), 0600u);
    EXPECT_EQ(modeOf(folder.path() + "-wal"), 0600u);
#endif
}

TEST(BookFile, WhatIsNoSoundBookIsRefusedAndLeftAsItWas) {
    expectRefusedAndLeftAsItWas({
        {"truncated",
         [](const BookFolder& folder) {
             makeBook(folder);
             fs::resize_file(pathFromUtf8(folder.path()),
                             fs::file_size(pathFromUtf8(folder.path())) / 2);
         },
         BookProblem::Kind::NotABook},
        {"not a database",
         [](const BookFolder& folder) { put(folder.path(), std::string(5000, 'x')); },
         BookProblem::Kind::NotABook},
        {"too large",
         [](const BookFolder& folder) {
             put(folder.path(), "SQLite format 3");
             fs::resize_file(pathFromUtf8(folder.path()), 100u << 20);
         },
         BookProblem::Kind::NotAFile},
        {"of a later version",
         [](const BookFolder& folder) {
             makeBook(folder);
             Database database = openBookFile(folder.path());
             database.run("PRAGMA user_version = 7");
         },
         BookProblem::Kind::Newer},
    });
}

TEST(BookFile, AFifoOrALinkInTheBooksPlaceIsRefusedAndLeftAsItWas) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and links that anyone may make are POSIX's";
#else
    expectRefusedAndLeftAsItWas({
        {"a FIFO", [](const BookFolder& folder) { mkfifo(folder.path().c_str(), 0600); },
         BookProblem::Kind::NotAFile},
        {"a link elsewhere",
         [](const BookFolder& folder) {
             const std::string elsewhere = (folder.folder() / "elsewhere.sqlite").string();
             put(elsewhere, "");
             fs::create_symlink(elsewhere, folder.path());
         },
         BookProblem::Kind::NotAFile},
    });
#endif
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
    const BookFolder folder;
    makeBook(folder);
    fs::permissions(pathFromUtf8(folder.path()), fs::perms::owner_read);
    if (std::ofstream(pathFromUtf8(folder.path()), std::ios::app)) {
        GTEST_SKIP() << "this user writes through a read-only file (root, or Wine run by root)";
    }
    try {
        openBookFile(folder.path());
        ADD_FAILURE() << "opened";
    } catch (const BookError& error) {
        EXPECT_EQ(error.problem().kind, BookProblem::Kind::ReadOnly) << error.what();
    }
}

}  // namespace
}  // namespace markhaven::storage
