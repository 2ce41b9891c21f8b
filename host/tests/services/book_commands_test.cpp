#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book_commands_fixture.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// Two tests of a class: each keeps its own scores and heading, the load
// answers the one shown, and the first comes back when it is opened.
TEST_F(BookCommandsTest, TestsAreMadeListedOpenedAndNamed) {
    EXPECT_EQ(book("tests", json::object()),
              (json{{"classes", json::array()}, {"tests", json::array()}, {"current", nullptr}}));
    keep(json::array({{"3", "85.5"}, {"12", "缺考"}}), false);
    const json first = book("tests", json::object());
    ASSERT_EQ(first["tests"].size(), 1u);
    const auto firstId = first["current"].get<std::int64_t>();
    EXPECT_EQ(first["tests"][0]["count"], 2);
    const auto classId = first["classes"][0]["id"];

    const json made = book("newTest", {{"classId", classId},
                                       {"subject", "数学"},
                                       {"name", "第二次月考"},
                                       {"date", "2027-01-10"},
                                       {"fullMark", 120}});
    EXPECT_EQ(made["name"], "第二次月考");
    EXPECT_EQ(made["fullMark"], 120.0);
    EXPECT_EQ(answer("Draft", "load", json::object()), nullptr) << "a new test starts empty";
    keep(json::array({{"7", "100"}}), true);

    const json opened = book("openTest", {{"testId", firstId}});
    EXPECT_EQ(opened["records"], json::array({{"3", "85.5"}, {"12", "缺考"}}));
    EXPECT_EQ(opened["test"]["id"], firstId);
    EXPECT_EQ(answer("Draft", "load", json::object())["test"]["id"], firstId);

    EXPECT_EQ(book("setHeading", {{"testId", made["id"]},
                                  {"subject", "语文"},
                                  {"name", "期中"},
                                  {"date", "2027-01-11"},
                                  {"excellentLine", 96},
                                  {"className", "三年二班"}}),
              nullptr);
    const json listed = book("tests", json::object());
    EXPECT_EQ(listed["classes"][0]["name"], "三年二班") << "the report's 班级 names the class";
    ASSERT_EQ(listed["tests"].size(), 2u);
    EXPECT_EQ(listed["tests"][1]["subject"], "语文");
    EXPECT_EQ(listed["tests"][1]["excellentLine"], 96.0);
    EXPECT_EQ(listed["tests"][1]["fullMark"], nullptr);

    const json other = book("newTest", {{"className", "三年一班"}, {"name", "期中"}});
    EXPECT_NE(other["classId"], classId);
    EXPECT_EQ(book("tests", json::object())["classes"].size(), 2u);
}

// The page's start asks for the current test once its offer is settled: the
// day's is made only when none is current, so a list or scores kept first are
// in the test the page then shows, and asking again makes no other.
TEST_F(BookCommandsTest, TheCurrentTestIsMadeOnlyWhenThereIsNone) {
    const json made = book("currentTest", json::object());
    EXPECT_EQ(book("currentTest", json::object())["id"], made["id"]);
    EXPECT_EQ(book("tests", json::object())["tests"].size(), 1u);

    const json other = book("newTest", {{"className", "三年一班"}, {"name", "期中"}});
    keep(json::array({{"3", "85.5"}}), false);
    const json current = book("currentTest", json::object());
    EXPECT_EQ(current["id"], other["id"]);
    EXPECT_EQ(current["count"], 1);
    EXPECT_EQ(book("tests", json::object())["tests"].size(), 2u);
}

TEST_F(BookCommandsTest, WhatReplacedScoresIsKeptAndBroughtBack) {
    keep(json::array({{"1", "90"}, {"2", "80"}}), false);
    answer("Draft", "setAside", json::object());
    keep(json::array({{"9", "10"}}), true);
    const auto testId = book("tests", json::object())["current"];
    const json versions = book("versions", {{"testId", testId}});
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]["reason"], "replaced");
    EXPECT_EQ(versions[0]["count"], 2);
    const json restored = book("restoreVersion", {{"versionId", versions[0]["id"]}});
    EXPECT_EQ(restored["records"], json::array({{"1", "90"}, {"2", "80"}}));
    EXPECT_FALSE(restored["exported"].get<bool>());
    // What the version replaced is a version in turn: the restore can be undone.
    const json after = book("versions", {{"testId", testId}});
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]["count"], 1);
}

TEST_F(BookCommandsTest, RefusesWhatDoesNotFitWithTheReason) {
    const std::string tooLong(201, 'x');
    const struct {
        std::string command;
        json args;
        std::string failure;
    } cases[] = {
        {"tests", {{"path", "/tmp"}}, "unknown argument: path"},
        {"currentTest", {{"classId", 1}}, "unknown argument: classId"},
        {"openTest", json::object(), "missing argument: testId"},
        {"openTest", {{"testId", "1"}}, "argument testId must be a whole number from 1"},
        {"openTest", {{"testId", 0}}, "argument testId must be a whole number from 1"},
        {"openTest", {{"testId", 77}}, "there is no test 77"},
        {"newTest", {{"name", "期中"}}, "a new test needs classId, or className for a new class"},
        {"newTest",
         {{"classId", 5}, {"name", "期中"}},
         "the test could not be made: there is no class 5"},
        {"newTest",
         {{"className", tooLong}},
         "argument className must be one line of at most 200 bytes"},
        {"setHeading",
         {{"testId", 1}, {"fullMark", -1}},
         "argument fullMark must be a number from 0, or null"},
        {"setHeading",
         {{"testId", 1}, {"fullMark", "120"}},
         "argument fullMark must be a number from 0, or null"},
        {"setHeading", {{"testId", 3}}, "there is no test 3"},
        {"versions", {{"testId", -2}}, "argument testId must be a whole number from 1"},
        {"restoreVersion", {{"versionId", 4}}, "the current test has no version 4"},
        {"drop", json::object(), "unknown command of module Book: drop"},
    };
    for (const auto& [command, args, failure] : cases) {
        const protocol::Reply reply = ask("Book", command, args);
        EXPECT_FALSE(reply.succeeded) << command;
        EXPECT_EQ(reply.text, failure) << command;
    }
}

}  // namespace
}  // namespace markhaven::services
