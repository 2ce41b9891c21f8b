/*
 * Checks how a chosen file name gets its default extension and how a filter's extensions become
 * patterns for matching names.
 */
#include "services/save_dialog.hpp"

#include <gtest/gtest.h>

namespace markhaven::services {
namespace {

// An extension that no filter lists still counts, so scores.v2.bak is left alone. The dot in the
// folder t.d and the leading dot of .scores do not count as one.
TEST(SaveDialog, AddsTheFirstExtensionOfTheFirstFilterWhenTheNameHasNone) {
    const SaveDialogOptions csv{
        "保存文件", {{"CSV表格文件", {"csv", "txt"}}, {"Text", {"md"}}}, {}};
    const struct {
        std::string chosen;
        std::string written;
    } cases[] = {
        {"/home/t/scores", "/home/t/scores.csv"},
        {"/home/t/scores.csv", "/home/t/scores.csv"},
        {"/home/t/scores.txt", "/home/t/scores.txt"},
        {"/home/t/scores.v2.bak", "/home/t/scores.v2.bak"},
        {"/home/t.d/scores", "/home/t.d/scores.csv"},
        {"/home/t/.scores", "/home/t/.scores.csv"},
        {"/home/t/成绩", "/home/t/成绩.csv"},
    };
    for (const auto& [chosen, written] : cases) {
        EXPECT_EQ(withDefaultExtension(chosen, csv), written) << chosen;
    }
}

TEST(SaveDialog, LeavesTheNameAloneWithoutAnyExtensionToAdd) {
    EXPECT_EQ(withDefaultExtension("/home/t/scores", {"Save", {}, {}}), "/home/t/scores");
    EXPECT_EQ(withDefaultExtension("/home/t/scores", {"Save", {{"Any", {}}}, {}}),
              "/home/t/scores");
}

// Each letter becomes a bracket with both cases, while digits and dots stay as they are. The
// extension * gives a bare *, not *.*, so names without a dot match too.
TEST(SaveDialog, FilterPatternsIgnoreLetterCase) {
    EXPECT_EQ(filterPatterns({"CSV表格文件", {"csv"}}), std::vector<std::string>{"*.[cC][sS][vV]"});
    EXPECT_EQ(filterPatterns({"Archives", {"tar.gz", "7z"}}),
              (std::vector<std::string>{"*.[tT][aA][rR].[gG][zZ]", "*.7[zZ]"}));
    EXPECT_TRUE(filterPatterns({"None", {}}).empty());
    EXPECT_EQ(filterPatterns({"所有文件", {"*"}}), std::vector<std::string>{"*"});
}

}  // namespace
}  // namespace markhaven::services
