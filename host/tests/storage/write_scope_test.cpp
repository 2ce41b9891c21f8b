#include "storage/write_scope.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace markhaven::services {
namespace {

using namespace std::string_literals;

// The path a write to `path` would go to, or nothing when it is not allowed.
std::optional<std::string> permitted(const WriteScope& scope, std::string_view path,
                                     Access use = Access::Write) {
    auto grant = scope.permit(path, use);
    return grant ? std::optional(grant->path) : std::nullopt;
}

TEST(NormalisedPath, DropsDotsAndDoubledSeparators) {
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
    EXPECT_EQ(permitted(scope, "/home/teacher/a.csv"), std::nullopt);
    EXPECT_EQ(permitted(scope, "/"), std::nullopt);
}

TEST(WriteScope, RefusalNamesThePathAsGiven) {
    EXPECT_EQ(WriteScope::refusal("/home/./teacher//a.csv"),
              "path not allowed on the configured scope: /home/./teacher//a.csv");
}

TEST(WriteScope, AllowsExactlyTheChosenOrDroppedFile) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv", Access::ReadWrite, std::nullopt));
    ASSERT_TRUE(scope.allowFile("/media/usb/dropped.csv", Access::ReadWrite, std::nullopt));

    EXPECT_EQ(permitted(scope, "/home/teacher/scores.csv"), "/home/teacher/scores.csv");
    EXPECT_EQ(permitted(scope, "/media/usb/dropped.csv"), "/media/usb/dropped.csv");
    for (const char* refused : {"/home/teacher/other.csv", "/home/teacher", "/home/teacher/",
                                "/home/teacher/scores.csv/x", "/home/teacher/scores.csv.bak",
                                "/media/usb/dropped", "/media/usb"}) {
        EXPECT_EQ(permitted(scope, refused), std::nullopt) << refused;
    }
}

TEST(WriteScope, AllowsADroppedFolderAndItsDirectEntriesOnly) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFolder("/home/teacher/exports"));

    EXPECT_EQ(permitted(scope, "/home/teacher/exports/week1.csv"),
              "/home/teacher/exports/week1.csv");
    EXPECT_EQ(permitted(scope, "/home/teacher/exports"), "/home/teacher/exports");
    for (const char* refused : {
             "/home/teacher/exports/term/week1.csv",
             "/home/teacher/exports-old/week1.csv",
             "/home/teacher/exportsweek1.csv",
             "/home/teacher/week1.csv",
             "/home/week1.csv",
         }) {
        EXPECT_EQ(permitted(scope, refused), std::nullopt) << refused;
    }
}

TEST(WriteScope, SpellingsOfAGrantedPathAreWrittenAsTheGrantedPath) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv", Access::ReadWrite, std::nullopt));
    ASSERT_TRUE(scope.allowFolder("/srv/drop/"));

    for (const char* spelling : {"/home/teacher//scores.csv", "/home/./teacher/scores.csv",
                                 "/home/teacher/tmp/../scores.csv", "//home/teacher/scores.csv"}) {
        EXPECT_EQ(permitted(scope, spelling), "/home/teacher/scores.csv") << spelling;
    }
    // A link named "sub" cannot carry the write elsewhere: the write goes to
    // the normalised path, not through "sub".
    EXPECT_EQ(permitted(scope, "/srv/drop/sub/../a.csv"), "/srv/drop/a.csv");
}

TEST(WriteScope, NormalisationTricksCannotWidenIt) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/teacher/scores.csv", Access::ReadWrite, std::nullopt));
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
        EXPECT_EQ(permitted(scope, trick), std::nullopt) << trick;
    }
}

TEST(WriteScope, GrantsNothingForARelativePath) {
    WriteScope scope;
    EXPECT_FALSE(scope.allowFile("scores.csv", Access::ReadWrite, std::nullopt));
    EXPECT_FALSE(scope.allowFolder("exports"));
    EXPECT_EQ(permitted(scope, "scores.csv"), std::nullopt);
    EXPECT_EQ(permitted(scope, "exports/a.csv"), std::nullopt);
}

TEST(WriteScope, EachGrantServesItsPurpose) {
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/t/opened.csv", Access::Read, std::nullopt));
    ASSERT_TRUE(scope.allowFile("/home/t/saved.csv", Access::Write, std::nullopt));
    ASSERT_TRUE(scope.allowFile("/home/t/dropped.csv", Access::ReadWrite, std::nullopt));
    ASSERT_TRUE(scope.allowFolder("/home/t/drop"));
    const struct {
        const char* path;
        bool readable;
        bool writable;
    } cases[] = {
        {"/home/t/opened.csv", true, false},
        {"/home/t/saved.csv", false, true},
        {"/home/t/dropped.csv", true, true},
        {"/home/t/drop/a.csv", true, true},
    };
    for (const auto& [path, readable, writable] : cases) {
        EXPECT_EQ(scope.permit(path, Access::Read).has_value(), readable) << path;
        EXPECT_EQ(scope.permit(path, Access::Write).has_value(), writable) << path;
    }
    // Choosing the opened file in the save dialog as well adds writing to it.
    ASSERT_TRUE(scope.allowFile("/home/t/opened.csv", Access::Write, std::nullopt));
    EXPECT_TRUE(scope.permit("/home/t/opened.csv", Access::Read));
    EXPECT_TRUE(scope.permit("/home/t/opened.csv", Access::Write));
}

TEST(WriteScope, AGrantedFileIsBoundToTheFileItNamedOrLastWritten) {
    const FileIdentity chosen{1, 100};
    const FileIdentity swapped{1, 200};
    const FileIdentity written{1, 300};
    WriteScope scope;
    ASSERT_TRUE(scope.allowFile("/home/t/a.csv", Access::ReadWrite, chosen));
    ASSERT_TRUE(scope.allowFile("/home/t/new.csv", Access::Write, std::nullopt));
    ASSERT_TRUE(scope.allowFolder("/home/t/drop"));

    const auto a = scope.permit("/home/t/a.csv", Access::Read).value();
    EXPECT_TRUE(a.admits(chosen));
    EXPECT_FALSE(a.admits(swapped));
    EXPECT_TRUE(a.admits(std::nullopt)) << "a file gone may be made anew";

    const auto fresh = scope.permit("/home/t/new.csv", Access::Write).value();
    EXPECT_TRUE(fresh.admits(std::nullopt));
    EXPECT_FALSE(fresh.admits(swapped)) << "a file made by another since the choice";
    scope.rebind("/home/t/new.csv", written);
    EXPECT_TRUE(scope.permit("/home/t/new.csv", Access::Write)->admits(written));

    EXPECT_TRUE(scope.permit("/home/t/drop/x.csv", Access::Read)->admits(swapped));
}

}  // namespace
}  // namespace markhaven::services
