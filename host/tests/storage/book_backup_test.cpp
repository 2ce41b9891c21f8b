#include "storage/book_backup.hpp"

#include <gtest/gtest.h>

#include "book_fixture.hpp"
#include "book_rows.hpp"
#include "storage/schema.hpp"

namespace markhaven::storage {
namespace {

using Records = std::vector<ScoreRecord>;

class BookBackupTest : public testing::Test {
  protected:
    // A test of the class shown, its heading set, holding `records`.
    std::int64_t testWith(const TestHeading& heading, const Records& records) {
        const auto classId = book_.contents().classes.at(0).id;
        const TestSummary made = book_.newTest(changes_.next(), classId, "", heading);
        book_.keep(changes_.next(), {records, 5, true});
        return made.id;
    }

    BookFolder folder_;
    TermBook book_ = folder_.open();
};

// The term: the class's list, its tests by date (undated last, one day's in
// the order made), each with its own full mark and its absences as their word.
TEST_F(BookBackupTest, TheTermHoldsTheListAndEveryTestByDateWithItsRecords) {
    book_.keepClassRoll(changes_.next(), {{{"1", "李雷"}, {"2", "韩梅梅"}, {"3", "王芳"}}, {}, {}});
    const std::int64_t classId = book_.contents().classes.at(0).id;
    const auto undated = testWith({"语文", "随堂", "", 100.0, std::nullopt}, {{"2", "60"}});
    const auto later =
        testWith({"数学", "期中", "2027-03-01", 150.0, 120.0}, {{"1", "140"}, {"2", "缺考"}});
    const auto earlier = testWith({"数学", "月考", "2027-01-10", 120.0, std::nullopt},
                                  {{"1", "110"}, {"2", "免考"}});
    const auto sameDay = testWith({"英语", "月考", "2027-01-10", 100.0, 90.0}, {{"2", "88.5"}});
    book_.newTest(changes_.next(), std::nullopt, "三年一班", {});

    const auto term = book_.term(classId);
    ASSERT_TRUE(term);
    EXPECT_EQ(term->group.name, "我的班级");
    EXPECT_EQ(term->students.size(), 3u) << "王芳 has no score and is still on the list";
    std::vector<std::int64_t> order;
    for (const TermTest& test : term->tests) {
        order.push_back(test.id);
    }
    EXPECT_EQ(order,
              (std::vector<std::int64_t>{term->tests[0].id, earlier, sameDay, later, undated}))
        << "the class's first test, named for the day 2027-01-04, comes first";
    EXPECT_EQ(term->tests[1].heading.fullMark, 120.0);
    EXPECT_EQ(term->tests[1].records, (Records{{"1", "110"}, {"2", "免考"}}));
    EXPECT_EQ(term->tests[3].records, (Records{{"1", "140"}, {"2", "缺考"}}));
    EXPECT_EQ(term->tests[3].heading.excellentLine, 120.0);
    EXPECT_FALSE(book_.term(classId + 100));
}

// Backup, a change, and the backup brought back: the book holds every row it
// held when the backup was made, and the backup's time.
TEST_F(BookBackupTest, ABackupBroughtBackIsTheBookAsItWasRowForRow) {
    book_.keepClassRoll(changes_.next(), {{{"1", "李雷"}}, std::string("名单.xlsx"), {}});
    book_.keep(changes_.next(), {{{"1", "90"}, {"2", "缺考"}}, 3, false});
    book_.setAside(changes_.next());
    book_.keep(changes_.next(), {{{"5", "77"}}, 4, false});
    const std::string image = book_.image(1767500000000);
    book_.noteBackup(1767500000000);
    const auto before = rowsOfBook(folder_.path());

    book_.keep(changes_.next(), {{{"5", "78"}, {"6", "66"}}, 9, true});
    book_.newTest(changes_.next(), std::nullopt, "三年一班", {});
    ASSERT_NE(rowsOfBook(folder_.path()), before);

    Database candidate = checkedBook(image);
    const std::uint64_t onItsWay = changes_.next();
    const BookTally tally = book_.replaceWith(changes_.next(), candidate);
    book_.keep(onItsWay, {{{"5", "0"}}, 9, false});
    EXPECT_EQ(tally.classes, 1);
    EXPECT_EQ(tally.tests, 1);
    EXPECT_EQ(rowsOfBook(folder_.path()), before) << "a keep made for the book replaced is skipped";
    EXPECT_EQ(book_.load().scores->records, (Records{{"5", "77"}}));
    EXPECT_TRUE(book_.unexported());
    EXPECT_EQ(book_.lastBackupAt(), 1767500000000);
    EXPECT_EQ(book_.integrityCheck(), "ok");
    // The book goes on working: a change after the restore is kept.
    book_.keep(changes_.next(), {{{"5", "79"}}, 10, false});
    EXPECT_EQ(folder_.open().load().scores->records, (Records{{"5", "79"}}));
}

TEST_F(BookBackupTest, ARestoreKeepsTheLaterOfTheTwoBackupTimes) {
    const std::string older = book_.image(1000);
    book_.noteBackup(5000);
    Database candidate = checkedBook(older);
    book_.replaceWith(changes_.next(), candidate);
    EXPECT_EQ(book_.lastBackupAt(), 5000) << "a backup made since still counts";
    EXPECT_FALSE(BookFolder().open().lastBackupAt());
}

// A book of the versions before the mark, and one laid out in other pages,
// come in and are taken to this version.
TEST_F(BookBackupTest, AnEarlierBookOrOtherPagesComeInAtThisVersion) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE("version " + std::to_string(version));
        Database earlier = Database::open(":memory:", Database::Mode::Create);
        migrateTo(earlier, version);
        earlier.run("INSERT INTO classes (id, name) VALUES (1, '三年二班')");
        earlier.run("INSERT INTO tests (id, class_id, name) VALUES (1, 1, '期中')");
        earlier.run(
            "INSERT INTO scores (test_id, position, number, score, changed_at)"
            " VALUES (1, 1, '3', '85.5', 5)");
        Database candidate = checkedBook(imageOf(earlier));
        EXPECT_EQ(candidate.firstText("PRAGMA user_version"), std::to_string(bookVersion()));
        book_.replaceWith(changes_.next(), candidate);
        EXPECT_EQ(book_.term(1)->tests.at(0).records, (Records{{"3", "85.5"}}));
    }
    Database small = Database::open(":memory:", Database::Mode::Create);
    small.run("PRAGMA page_size = 1024");
    migrate(small);
    small.run("INSERT INTO classes (id, name) VALUES (1, '小页')");
    Database candidate = checkedBook(imageOf(small));
    book_.replaceWith(changes_.next(), candidate);
    EXPECT_EQ(book_.contents().classes.at(0).name, "小页");
    EXPECT_EQ(book_.integrityCheck(), "ok");
    EXPECT_EQ(
        Database::open(folder_.path(), Database::Mode::ReadWrite).firstText("PRAGMA journal_mode"),
        "wal")
        << "the book keeps its log";
}

// A teacher's own copy of the book file, made while the program ran: its
// header says write-ahead, and it holds the book as last checkpointed.
TEST_F(BookBackupTest, ACopyOfABookFileInWriteAheadModeComesIn) {
    book_.keep(changes_.next(), {{{"8", "缓考"}, {"9", "61"}}, 3, false});
    Database(Database::open(folder_.path(), Database::Mode::ReadWrite))
        .run("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string copy = services::contentsOf(folder_.path());
    ASSERT_EQ(copy[18], 2) << "the file says write-ahead";
    book_.keep(changes_.next(), {{{"1", "0"}}, 4, false});
    Database candidate = checkedBook(copy);
    book_.replaceWith(changes_.next(), candidate);
    EXPECT_EQ(book_.load().scores->records, (Records{{"8", "缓考"}, {"9", "61"}}));
}

TEST(BookMark, EveryNewBookCarriesTheMark) {
    const BookFolder folder;
    folder.open();
    Database book = openBookFile(folder.path());
    EXPECT_EQ(book.firstText("PRAGMA application_id"), std::to_string(kBookApplicationId));
}

}  // namespace
}  // namespace markhaven::storage
