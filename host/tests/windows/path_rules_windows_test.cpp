#include <gtest/gtest.h>

#include <string>

#include "services/save_dialog.hpp"
#include "storage/write_scope.hpp"

// The path rules as Windows applies them: what its dialogs and drops answer.
namespace markhaven::services {
namespace {

TEST(WriteScopeWindows, GrantsMatchWithoutLetterCaseAndInEitherSeparator) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile(R"(C:\Users\T\Documents\Scores.csv)", Access::Write, {}));
    ASSERT_TRUE(scope.allowFolder(R"(\\school\share\Class 3)"));
    ASSERT_FALSE(scope.allowFile("/home/t/a.csv", Access::Write, {}));
    // The path a write to `path` would be granted, if any.
    const auto permit = [&scope](std::string_view path) -> std::optional<std::string> {
        const auto grant = scope.permit(path, Access::Write);
        return grant ? std::optional(grant->path) : std::nullopt;
    };

    EXPECT_EQ(permit("c:/users/t/documents/SCORES.CSV"), R"(c:\users\t\documents\SCORES.CSV)");
    EXPECT_EQ(permit(R"(\\SCHOOL\Share\class 3\名单.csv)"), R"(\\SCHOOL\Share\class 3\名单.csv)");
    // Each path just misses a grant. A folder grant covers its direct children, so sub\a.csv is
    // out, and it compares whole names, so "Class 30" does not pass as "Class 3".
    for (const char* refused :
         {R"(C:\Users\T\Documents\Scores.csv.bak)", R"(C:\Users\T\Documents\Scores.csv:x)",
          R"(C:\Users\T\Documents)", R"(D:\Users\T\Documents\Scores.csv)",
          R"(\\school\share\Class 3\sub\a.csv)", R"(\\school\share\Class 30\a.csv)",
          R"(\\?\C:\Users\T\Documents\Scores.csv)", R"(Users\T\Documents\Scores.csv)"}) {
        EXPECT_EQ(permit(refused), std::nullopt) << refused;
    }
}

TEST(SaveDialogWindows, TheDefaultExtensionLooksAtTheFileNameAlone) {
    // The dots in t.v and share.x belong to folders, so .csv is still added. A leading dot starts
    // a name, not an extension: .scores becomes .scores.csv.
    const SaveDialogOptions csv{"保存", {{"CSV表格文件", {"csv"}}}, {}};
    const struct {
        std::string chosen;
        std::string written;
    } cases[] = {
        {R"(C:\Users\老师\成绩)", R"(C:\Users\老师\成绩.csv)"},
        {R"(C:\Users\t.v\scores)", R"(C:\Users\t.v\scores.csv)"},
        {R"(\\school\share.x\scores)", R"(\\school\share.x\scores.csv)"},
        {R"(C:\Users\t\scores.CSV)", R"(C:\Users\t\scores.CSV)"},
        {R"(C:\Users\t\.scores)", R"(C:\Users\t\.scores.csv)"},
    };
    for (const auto& [chosen, written] : cases) {
        EXPECT_EQ(withDefaultExtension(chosen, csv), written) << chosen;
    }
    EXPECT_EQ(joinedPatterns({"表格", {"csv", "xlsx"}}), "*.csv;*.xlsx");
}

}  // namespace
}  // namespace markhaven::services
