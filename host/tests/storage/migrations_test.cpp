#include <gtest/gtest.h>

#include "book_fixture.hpp"
#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

// Data as a book of each earlier version could hold it, written with that
// version's own columns.
void fillAsOf(Database& database, int version) {
    if (version >= 1) {
        database.run("INSERT INTO classes (id, name) VALUES (1, '三年二班')");
        database.run(
            "INSERT INTO tests (id, class_id, subject, name, date, exported, changed_at)"
            " VALUES (1, 1, '数学', '期中', '2026-11-10', 0, 5)");
        database.run(
            "INSERT INTO scores (test_id, position, number, score, changed_at)"
            " VALUES (1, 1, '3', '85.5', 5), (1, 2, '12', '90', 5)");
        database.run("INSERT INTO settings (key, value) VALUES ('current-test', '1')");
    }
}

TEST(Migrations, ABookOfEveryEarlierVersionOpensWithItsScoresAndTheNewestSchema) {
    for (int version = 0; version < bookVersion(); ++version) {
        SCOPED_TRACE("from version " + std::to_string(version));
        const BookFolder folder;
        {
            Database earlier = Database::open(folder.path(), Database::Mode::Create);
            migrateTo(earlier, version);
            fillAsOf(earlier, version);
        }
        TermBook book = folder.open();
        EXPECT_EQ(book.integrityCheck(), "ok");
        Database again = openBookFile(folder.path());
        EXPECT_EQ(again.firstText("PRAGMA user_version"), std::to_string(bookVersion()));
        const TermBook::Offer offer = book.load();
        if (version == 0) {
            EXPECT_FALSE(offer.scores);
            continue;
        }
        ASSERT_TRUE(offer.scores);
        EXPECT_EQ(offer.scores->records, (std::vector<ScoreRecord>{{"3", "85.5"}, {"12", "90"}}));
        EXPECT_FALSE(offer.scores->exported);
        ASSERT_TRUE(offer.test);
        EXPECT_EQ(offer.test->heading.name, "期中");
        // The columns of later steps work on the migrated book.
        book.keep(changes_.next(), {{{"3", "缺考"}}, 6, false});
        EXPECT_EQ(book.load().scores->records, (std::vector<ScoreRecord>{{"3", "缺考"}}));
        book.setAside(changes_.next());
        EXPECT_EQ(book.versions(1).size(), 1u);
    }
}

TEST(Migrations, ABookOfALaterVersionIsRefusedAndLeftAsItIs) {
    const BookFolder folder;
    {
        Database later = Database::open(folder.path(), Database::Mode::Create);
        migrate(later);
        later.run("PRAGMA user_version = 99");
    }
    try {
        openBookFile(folder.path());
        FAIL() << "a later book was opened";
    } catch (const BookError& error) {
        EXPECT_EQ(error.problem().kind, BookProblem::Kind::Newer);
    }
    Database again = Database::open(folder.path(), Database::Mode::ReadWrite);
    EXPECT_EQ(again.firstText("PRAGMA user_version"), "99");
}

}  // namespace
}  // namespace markhaven::storage
