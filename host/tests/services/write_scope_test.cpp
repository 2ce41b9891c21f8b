#include "services/write_scope.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace markhaven::services {
namespace {

using namespace std::string_literals;

// Normalising only settles the spelling: /../../etc/passwd becomes /etc/passwd, a valid result,
// and it is left to the scope to refuse it. No style is passed, so these results rely on the
// default being the POSIX one.
TEST(NormalisedPath, DropsDotsAndDoubledSeparators) {
    // The last entry needs its s suffix, which keeps the embedded NUL; without it the string would
    // end at /home/a.csv and be accepted.
    const struct {
        std::string path;
        std::optional<std::string> normalised;
    } cases[] = {
        {"/home/teacher/a.csv", "/home/teacher/a.csv"},
        {"//home///teacher//a.csv", "/home/teacher/a.csv"},
        {"/home/./teacher/./a.csv", "/home/teacher/a.csv"},
        {"/home/teacher/x/../a.csv", "/home/teacher/a.csv"},
        {"/home/teacher/a.csv/", "/home/teacher/a.csv"},
        {"/../../etc/passwd", "/etc/passwd"},
        {"/", "/"},
        {"/..", "/"},
        {"home/teacher/a.csv", std::nullopt},
        {"./a.csv", std::nullopt},
        {"", std::nullopt},
        {"/home/a.csv\0.txt"s, std::nullopt},
    };
    for (const auto& [path, normalised] : cases) {
        EXPECT_EQ(normalisedPath(path), normalised) << path;
    }
}

TEST(WriteScope, NothingIsWritableAtStart) {
    const WriteScope scope;
    EXPECT_EQ(scope.permit("/home/teacher/a.csv"), std::nullopt);
    EXPECT_EQ(scope.permit("/"), std::nullopt);
}

// The message repeats the path unnormalised, with its dot and doubled slash, so it matches what
// the caller asked for.
TEST(WriteScope, RefusalNamesThePathAsGiven) {
    EXPECT_EQ(WriteScope::refusal("/home/./teacher//a.csv"),
              "path not allowed on the configured scope: /home/./teacher//a.csv");
}

TEST(WriteScope, AllowsExactlyTheChosenOrDroppedFile) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv"));
    ASSERT_TRUE(scope.allowFile("/media/usb/dropped.csv"));

    EXPECT_EQ(scope.permit("/home/teacher/scores.csv"), "/home/teacher/scores.csv");
    EXPECT_EQ(scope.permit("/media/usb/dropped.csv"), "/media/usb/dropped.csv");
    for (const char* refused : {"/home/teacher/other.csv", "/home/teacher", "/home/teacher/",
                                "/home/teacher/scores.csv/x", "/home/teacher/scores.csv.bak",
                                "/media/usb/dropped", "/media/usb"}) {
        EXPECT_EQ(scope.permit(refused), std::nullopt) << refused;
    }
}

TEST(WriteScope, AllowsADroppedFolderAndItsDirectEntriesOnly) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFolder("/home/teacher/exports"));

    EXPECT_EQ(scope.permit("/home/teacher/exports/week1.csv"), "/home/teacher/exports/week1.csv");
    EXPECT_EQ(scope.permit("/home/teacher/exports"), "/home/teacher/exports");
    for (const char* refused : {
             "/home/teacher/exports/term/week1.csv",
             "/home/teacher/exports-old/week1.csv",
             "/home/teacher/exportsweek1.csv",
             "/home/teacher/week1.csv",
             "/home/week1.csv",
         }) {
        EXPECT_EQ(scope.permit(refused), std::nullopt) << refused;
    }
}

TEST(WriteScope, SpellingsOfAGrantedPathAreWrittenAsTheGrantedPath) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv"));
    ASSERT_TRUE(scope.allowFolder("/srv/drop/"));

    for (const char* spelling : {"/home/teacher//scores.csv", "/home/./teacher/scores.csv",
                                 "/home/teacher/tmp/../scores.csv", "//home/teacher/scores.csv"}) {
        EXPECT_EQ(scope.permit(spelling), "/home/teacher/scores.csv") << spelling;
    }
    // A link named "sub" cannot carry the write elsewhere: the write goes to
    // the normalised path, not through "sub".
    EXPECT_EQ(scope.permit("/srv/drop/sub/../a.csv"), "/srv/drop/a.csv");
}

TEST(WriteScope, NormalisationTricksCannotWidenIt) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv"));
    ASSERT_TRUE(scope.allowFolder("/srv/drop"));

    for (const std::string& trick : {
             "/home/teacher/scores.csv/../other.csv"s,
             "/home/teacher/scores.csv/../../teacher/.bashrc"s,
             "/srv/drop/../../etc/passwd"s,
             "/srv/drop/../secret.csv"s,
             "/srv/drop//deeper/a.csv"s,
             "/srv/drop/./deeper/./a.csv"s,
             "/srv/drop/a/b/../c.csv"s,
             "srv/drop/a.csv"s,
             "../srv/drop/a.csv"s,
             "/srv/drop/a.csv\0/../../etc/passwd"s,
         }) {
        EXPECT_EQ(scope.permit(trick), std::nullopt) << trick;
    }
}

TEST(WriteScope, GrantsNothingForARelativePath) {
    WriteScope scope;
    EXPECT_FALSE(scope.allowFile("scores.csv"));
    EXPECT_FALSE(scope.allowFolder("exports"));
    EXPECT_EQ(scope.permit("scores.csv"), std::nullopt);
    EXPECT_EQ(scope.permit("exports/a.csv"), std::nullopt);
}

}  // namespace
}  // namespace markhaven::services
