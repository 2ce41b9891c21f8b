#include "services/file_answers.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace markhaven::services {
namespace {

using Kind = FileProblem::Kind;
using Step = WriteProblem::Step;

// The path as the page sent it, which the texts name, not the one followed.
constexpr const char* kSent = "/as/the/page/sent/it.csv";

TEST(FileAnswers, AReadNamesThePathAsSentAndWhy) {
    const struct {
        FileProblem problem;
        std::string text;
    } cases[] = {
        {{Kind::NotRegular, EINVAL}, "not a regular file"},
        {{Kind::TooLarge, EFBIG}, "the file is larger than 16 MiB"},
        {{Kind::NotTheChosenFile, 0}, "not the file that was chosen"},
        {{Kind::Folder, EISDIR}, "Is a directory (os error 21)"},
        {{Kind::Missing, ENOENT}, "No such file or directory (os error 2)"},
    };
    for (const auto& [problem, text] : cases) {
        EXPECT_EQ(fileProblemText(kSent, problem), std::string("path: ") + kSent + ": " + text);
    }
}

TEST(FileAnswers, AWriteNamesThePathWhenTheFileCouldNotBeReachedAndWhatWasKept) {
    const std::string named = std::string("path: ") + kSent + ": ";
    const FileProblem full{Kind::Other, ENOSPC};
    const struct {
        WriteProblem problem;
        std::string text;
    } cases[] = {
        {{Step::Reaching, {Kind::Other, EROFS}}, named + "Read-only file system (os error 30)"},
        {{Step::Reaching, {Kind::NotRegular, EINVAL}}, named + "not a regular file"},
        {{Step::Writing, full}, "No space left on device (os error 28)"},
        {{Step::Writing, full, FileProblem{Kind::Other, EIO}},
         "No space left on device (os error 28); the earlier contents could not be put back: "
         "Input/output error (os error 5)"},
        {{Step::Reaching, full, std::nullopt, "/a/成绩.csv.new"},
         named + "No space left on device (os error 28); the new contents are kept in "
                 "/a/成绩.csv.new"},
        {{Step::Reaching, full, std::nullopt, "/a/成绩.csv.new", "/a/成绩.csv.old"},
         named + "No space left on device (os error 28); the new contents are kept in "
                 "/a/成绩.csv.new, the old ones in /a/成绩.csv.old"},
    };
    for (const auto& [problem, text] : cases) {
        EXPECT_EQ(writeProblemText(kSent, problem), text);
    }
}

}  // namespace
}  // namespace markhaven::services
