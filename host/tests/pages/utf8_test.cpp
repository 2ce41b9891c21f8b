#include "pages/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace markhaven::pages {
namespace {

#define FFFD "\xEF\xBF\xBD"

struct Utf8Case {
    std::string input;
    std::string expected;
};

TEST(ReplaceInvalidUtf8, KeepsValidTextAndReplacesEachMaximalInvalidPart) {
    const Utf8Case cases[] = {
        {"", ""},
        {"plain ascii", "plain ascii"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xEF\xBF\xBF", "\xEF\xBF\xBF"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"\x80", FFFD},
        {"\xFF", FFFD},
        // A cut-short sequence is one replacement, and the byte that broke it
        // is read again.
        {"\xE2\x82", FFFD},
        {"\xE2\x82x", FFFD "x"},
        {"\xF0\x9F\x98", FFFD},
        {"a\xC3", "a" FFFD},
        {"\xC3\xC3\xA9", FFFD "\xC3\xA9"},
        // Overlong forms, surrogates and code points past U+10FFFF fail at
        // their second byte.
        {"\xC0\x80", FFFD FFFD},
        {"\xE0\x80\x80", FFFD FFFD FFFD},
        {"\xED\xA0\x80", FFFD FFFD FFFD},
        {"\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
        {"\xF5\x80", FFFD FFFD},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(input));
        EXPECT_EQ(replaceInvalidUtf8(input), expected);
    }
}

}  // namespace
}  // namespace markhaven::pages
