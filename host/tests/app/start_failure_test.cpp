#include "app/start_failure.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace markhaven::app {
namespace {

TEST(StartFailure, ReportsOneLineWithTheErrorWhereAndHowToTrace) {
    // The report names the line that made the failure, not the header's.
    const int madeAt = __LINE__ + 1;
    StartFailure failure{.error = "DisplayUnavailable", .detail = "cannot open display :9"};
    std::ostringstream errors;

    EXPECT_EQ(reportStartFailure(failure, errors), 101);

    std::string expected =
        "running Markhaven failed: DisplayUnavailable(\"cannot open display :9\") at "
        "host/tests/app/start_failure_test.cpp:" +
        std::to_string(madeAt) + ":" + std::to_string(failure.where.column()) +
        "; run it under gdb (gdb -ex run -ex bt markhaven) to see a call trace\n";
    EXPECT_EQ(errors.str(), expected);
}

// A library's message may hold quotes and line breaks; the report stays one line.
TEST(StartFailure, EscapesTheDetailSoTheReportStaysOneLine) {
    std::string line = describe({.error = "WebViewUnavailable", .detail = "a \"b\"\nc\\d\te\r"});
    EXPECT_NE(line.find(R"(WebViewUnavailable("a \"b\"\nc\\d\te\r"))"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace markhaven::app
