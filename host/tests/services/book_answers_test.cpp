#include "services/book_answers.hpp"

#include <gtest/gtest.h>

#include <cerrno>

namespace markhaven::services {
namespace {

using BookKind = storage::BookProblem::Kind;

// The texts the page shows are made here alone, from what the book found.
TEST(BookAnswers, TheBooksStartIsToldInTheTeachersWords) {
    const struct {
        BookNotice notice;
        std::string text;
    } cases[] = {
        {{.unopened = BookKind::NotABook, .setAsideAs = "markhaven.sqlite.corrupt-20251214T101010"},
         "成绩册文件已损坏，或不是成绩册。它已原样另存为 markhaven.sqlite.corrupt-20251214T101010，"
         "现在使用一本新的成绩册。"},
        {{.unopened = BookKind::Locked},
         "成绩册正被另一个程序占用。它留在原处没有改动；这次录入的成绩不会保存。"},
        {{.unopened = BookKind::Newer,
          .setAsideAs = "markhaven.sqlite.newer-1",
          .freshUnopened = true},
         "成绩册由更新版本的 Markhaven 写成，这一版打不开。它已原样另存为 "
         "markhaven.sqlite.newer-1，"
         "现在使用一本新的成绩册。新的成绩册也打不开，这次录入的成绩不会保存。"},
        {{.importFailed = "disk I/O error"},
         "旧的草稿没能转入成绩册（disk I/O error），原文件留在原处。"},
        {{.unreadable = {"draft.json", "class-list.json"}},
         "旧的草稿文件 draft.json、class-list.json 读不出来，没有转入成绩册，留在原处。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bookNoticeText(c.notice), c.text);
    }
}

TEST(BookAnswers, WhyNothingIsKeptNamesTheReason) {
    EXPECT_EQ(notKeptText({NotKept::Reason::ProfileUnusable, "the profile folder is read-only",
                           std::nullopt}),
              "the profile folder is read-only");
    EXPECT_EQ(notKeptText({NotKept::Reason::BookUnopened, "database is locked", std::nullopt}),
              "the book could not be opened: database is locked");
    const std::string folderNotMade =
        notKeptText({NotKept::Reason::FolderNotMade, "/home/t/.local/share/markhaven",
                     storage::FileProblem{storage::FileProblem::Kind::Other, EACCES}});
    EXPECT_TRUE(
        folderNotMade.starts_with("the book could not be kept: /home/t/.local/share/markhaven: "))
        << folderNotMade;
    EXPECT_GT(folderNotMade.size(),
              std::string("the book could not be kept: /home/t/.local/share/markhaven: ").size());
}

}  // namespace
}  // namespace markhaven::services
