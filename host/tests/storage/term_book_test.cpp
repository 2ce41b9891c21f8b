#include <gtest/gtest.h>

#include <random>

#include "book_fixture.hpp"

namespace markhaven::storage {
namespace {

using Records = std::vector<ScoreRecord>;

const Records kTyped = {{"3", "85.5"}, {"12", "-0"}, {"7", "1e+21"}};

class TermBookTest : public testing::Test {
  protected:
    Records loaded() {
        const auto offer = book_.load();
        return offer.scores ? offer.scores->records : Records{};
    }

    BookFolder folder_;
    TermBook book_ = folder_.open();
};

TEST_F(TermBookTest, AKeepIsLoadedBackInTheTestNamedForTheDayAndOutlivesTheBook) {
    EXPECT_FALSE(book_.load().scores);
    book_.keep(changes_.next(), {kTyped, 1765700000000, false});
    EXPECT_TRUE(book_.unexported());
    const auto offer = book_.load();
    ASSERT_TRUE(offer.scores && offer.test);
    EXPECT_EQ(offer.scores->records, kTyped);
    EXPECT_EQ(offer.scores->changedAt, 1765700000000);
    EXPECT_FALSE(offer.scores->exported);
    EXPECT_EQ(offer.test->heading, dayHeading());

    TermBook again = folder_.open();
    EXPECT_EQ(again.load().scores->records, kTyped);
    EXPECT_EQ(again.contents().classes.size(), 1u);
    EXPECT_EQ(again.contents().classes[0].name, "我的班级");
}

TEST_F(TermBookTest, StatusWordsAreKeptAsTheScoresStatusAndGivenBackAsTheirWord) {
    const Records absent = {{"1", "缺考"}, {"2", "免考"}, {"3", "缓考"}, {"4", "88"}};
    book_.keep(changes_.next(), {absent, 1, false});
    EXPECT_EQ(loaded(), absent);
    Database raw = openBookFile(folder_.path());
    Statement read(raw.handle(), "SELECT score, status FROM scores ORDER BY position");
    std::vector<std::pair<std::string, std::string>> rows;
    while (read.step()) {
        rows.emplace_back(read.text(0), read.text(1));
    }
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"", "缺考"}, {"", "免考"}, {"", "缓考"}, {"88", ""}}));
}

// The page's splices, at random, against a plain list: the book holds what
// the list holds after each set, across reopening, and positions that run out
// between two neighbours are numbered again.
TEST_F(TermBookTest, SplicesMakeWhatTheyMakeOfAPlainList) {
    std::mt19937 random(7);
    Records model;
    book_.keep(changes_.next(), {model, 1, false});
    std::uint64_t version = 0;
    int next = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<RecordSplice> splices;
        for (int i = std::uniform_int_distribution(1, 3)(random); i > 0; --i) {
            RecordSplice splice;
            // Many land at the front, so positions run out there.
            splice.at = round % 2 == 0
                            ? 0
                            : std::uniform_int_distribution<std::size_t>(0, model.size())(random);
            splice.removed = std::uniform_int_distribution<std::size_t>(
                0, std::min<std::size_t>(2, model.size() - splice.at))(random);
            for (int k = std::uniform_int_distribution(0, 2)(random); k > 0; --k) {
                splice.inserted.push_back({std::to_string(++next), std::to_string(next % 100)});
            }
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(splice.at),
                        model.begin() + static_cast<std::ptrdiff_t>(splice.at + splice.removed));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(splice.at),
                         splice.inserted.begin(), splice.inserted.end());
            splices.push_back(std::move(splice));
        }
        ASSERT_EQ(book_.apply(changes_.next(), ++version, splices, round, false), std::nullopt);
        if (round % 50 == 0) {
            ASSERT_EQ(loaded(), model) << "round " << round;
        }
    }
    EXPECT_EQ(loaded(), model);
    EXPECT_EQ(folder_.open().load().scores->records, model);
    EXPECT_EQ(book_.integrityCheck(), "ok");
}

TEST_F(TermBookTest, ChangesThatDoNotFollowOrFitAreRefusedAndChangeNothing) {
    const std::vector<RecordSplice> one = {{0, 0, {{"9", "60"}}}};
    EXPECT_TRUE(book_.apply(changes_.next(), 1, one, 1, false)) << "before any keep";
    book_.keep(changes_.next(), {kTyped, 1, false});
    EXPECT_TRUE(book_.apply(changes_.next(), 2, one, 1, false)) << "a version skipped";
    EXPECT_EQ(*book_.apply(changes_.next(), 1, {{0, 0, {}}, {4, 0, {}}}, 1, false),
              "change 1 does not fit the draft kept last");
    EXPECT_EQ(loaded(), kTyped);
    EXPECT_EQ(book_.apply(changes_.next(), 1, one, 1, false), std::nullopt);
    EXPECT_EQ(loaded().front(), (ScoreRecord{"9", "60"}));

    // An older keep finishing late is skipped.
    const std::uint64_t older = changes_.next();
    book_.keep(changes_.next(), {{{"1", "1"}}, 2, false});
    book_.keep(older, {kTyped, 1, false});
    EXPECT_EQ(loaded(), (Records{{"1", "1"}}));
}

TEST_F(TermBookTest, ReplacedScoresAreOfferedOnceAndEveryVersionCanBeBroughtBack) {
    book_.keep(changes_.next(), {kTyped, 1, false});
    book_.setAside(changes_.next());
    EXPECT_TRUE(book_.holdsKeptAside());
    book_.keep(changes_.next(), {{{"1", "90"}}, 2, false});
    EXPECT_TRUE(book_.holdsKeptAside()) << "the keep after 替换 is no 恢复 of what was set aside";

    // Set aside again, then a start: the newest scores set aside are offered,
    // once; then the older ones.
    book_.setAside(changes_.next());
    TermBook next = folder_.open();
    EXPECT_TRUE(next.holdsKeptAside());
    EXPECT_EQ(next.load().scores->records, (Records{{"1", "90"}}));
    next.discard(changes_.next());
    EXPECT_EQ(next.load().scores->records, kTyped);
    next.discard(changes_.next());
    EXPECT_FALSE(next.holdsKeptAside());
    EXPECT_EQ(next.load().scores->records, Records{});

    const auto testId = *next.contents().current;
    const auto versions = next.versions(testId);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].reason, kReplacedReason);
    EXPECT_EQ(versions[1].count, 3);
    const auto restored = next.restoreVersion(changes_.next(), versions[1].id);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->records, kTyped);
    EXPECT_FALSE(restored->exported);
    EXPECT_EQ(next.load().scores->records, kTyped);
    EXPECT_FALSE(next.restoreVersion(changes_.next(), versions[1].id + 100));

    // 丢弃 keeps what it discarded, and bringing back keeps what it replaced.
    next.discard(changes_.next());
    const auto after = next.versions(testId);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].reason, kDiscardedReason);
    next.restoreVersion(changes_.next(), after[0].id);
    EXPECT_EQ(next.load().scores->records, kTyped);
}

TEST_F(TermBookTest, EachTestKeepsItsOwnScoresHeadingAndClassList) {
    book_.keep(changes_.next(), {kTyped, 1, true});
    const auto first = *book_.contents().current;
    const TestHeading second{"语文", "第二次月考", "2027-01-10", 120, 96};
    const TestSummary made =
        book_.newTest(changes_.next(), book_.contents().classes[0].id, "", second);
    EXPECT_EQ(made.heading, second);
    EXPECT_EQ(loaded(), Records{});
    book_.keep(changes_.next(), {{{"5", "100"}}, 2, false});
    book_.keepClassRoll(changes_.next(), {{{"5", "张三"}}, "二班.xlsx", "二班"});

    const TestSummary other =
        book_.newTest(changes_.next(), std::nullopt, "三年一班", {"数学", "期中", "", {}, {}});
    EXPECT_FALSE(book_.classRoll()) << "a new class has no list yet";
    EXPECT_EQ(book_.contents().classes.size(), 2u);
    EXPECT_NE(other.classId, made.classId);

    EXPECT_EQ(book_.openTest(changes_.next(), first)->records, kTyped);
    EXPECT_EQ(book_.classRoll()->students.size(), 1u) << "the first test's class has the list";
    EXPECT_EQ(book_.openTest(changes_.next(), made.id)->records, (Records{{"5", "100"}}));
    EXPECT_TRUE(book_.unexported());
    EXPECT_FALSE(book_.openTest(changes_.next(), 9999));
    EXPECT_TRUE(book_.setHeading(made.id, {"语文", "第二次月考（补）", "2027-01-11", 120, 90}));
    EXPECT_EQ(book_.currentTest()->heading.name, "第二次月考（补）");
    EXPECT_FALSE(book_.setHeading(9999, second));

    // The last test shown is where the next start begins.
    TermBook again = folder_.open();
    EXPECT_EQ(again.load().test->id, made.id);
    const BookContents contents = again.contents();
    ASSERT_EQ(contents.tests.size(), 3u);
    EXPECT_EQ(contents.tests[0].count, 3);
    EXPECT_TRUE(contents.tests[0].exported);
    again.removeClassRoll(changes_.next());
    EXPECT_FALSE(again.classRoll());
}

}  // namespace
}  // namespace markhaven::storage
