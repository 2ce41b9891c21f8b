/*
 * Checks how contentType picks a type from a page's bytes and its name. The tables show the
 * precedence: a name ending in ".svg" decides first, then an HTML or font signature at the start
 * of the bytes, then the extension, with text/html when the extension is not recognised. Each test
 * hands its table to expectTypes, which does the comparing.
 */
#include "pages/content_type.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace markhaven::pages {
namespace {

struct TypeCase {
    // Cases with NUL bytes must be built with an explicit length, since a bare literal would be
    // cut at its first NUL.
    std::string bytes;
    std::string pageName;
    std::string type;
};

void expectTypes(std::span<const TypeCase> cases) {
    for (const auto& [bytes, pageName, type] : cases) {
        // A mismatch does not stop the loop, so this trace is what tells which row failed.
        SCOPED_TRACE(testing::PrintToString(bytes) + " named " + pageName);
        const std::span<const std::uint8_t> data(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(contentType(data, pageName), type);
    }
}

// No name here has an HTML extension, so text/html can only come from the signature, and
// text/javascript shows that none matched: "<abbr>" begins like "<a" but goes on with "b", so
// "a.js" decides.
TEST(ContentType, HtmlSignatureWinsOverTheExtension) {
    const TypeCase cases[] = {
        {"<!DOCTYPE html>\n<html lang=\"en-US\">", "assets/missing.js", "text/html"},
        {"<!doctype HTML>", "style.css", "text/html"},
        {" \t\n\r\f<html>", "a.js", "text/html"},
        {"<a href=\"/\">", "a.js", "text/html"},
        {"<B>", "a.json", "text/html"},
        {"<p>", "a.js", "text/html"},
        {"<br>", "a.js", "text/html"},
        {"<!-- note -->", "a.js", "text/html"},
        {"<TITLE>x", "a.js", "text/html"},
        // A signature must be followed by ">" or a space.
        {"<abbr>", "a.js", "text/javascript"},
        {"<bold>", "a.js", "text/javascript"},
        {"<!---->", "a.js", "text/javascript"},
        {"<html", "a.js", "text/javascript"},
        {"<html\n>", "a.js", "text/javascript"},
        // Only tab, line feed, form feed, carriage return and space may lead.
        {"\v<html>", "a.js", "text/javascript"},
        {"x<html>", "a.js", "text/javascript"},
        {"\xEF\xBB\xBF<html>", "a.js", "text/javascript"},
    };
    expectTypes(cases);
}

// The signature is matched by letter case: "wof2" is not one, so "a.css" gives text/css.
TEST(ContentType, FontSignatureGivesWoff) {
    const TypeCase cases[] = {
        {std::string("wOF2\0\1\0\0", 8), "assets/inter-latin.4fe6132f.woff2",
         "application/font-woff"},
        {std::string("wOFF\0\1\0\0", 8), "a.css", "application/font-woff"},
        {"wof2", "a.css", "text/css"},
    };
    expectTypes(cases);
}

TEST(ContentType, SvgNamesSkipTheSignatures) {
    const TypeCase cases[] = {
        {"<html>", "logo.svg", "image/svg+xml"},
        {"wOF2", "logo.svg", "image/svg+xml"},
        {"<html>", "logo.SVG", "text/html"},
    };
    expectTypes(cases);
}

// In "assets.v1/app" the text after the last dot is "v1/app", which is no known extension, hence
// text/html. Empty content is no error; the name still decides.
TEST(ContentType, OtherBytesFollowTheExtension) {
    const TypeCase cases[] = {
        {"body{}", "assets/style.0f67a451.css", "text/css"},
        {"a,b", "export.csv", "text/csv"},
        {"plain", "page.html", "text/html"},
        {std::string("\0\0\1\0", 4), "favicon.ico", "image/vnd.microsoft.icon"},
        {"import x", "assets/app.js", "text/javascript"},
        {"import x", "worker.mjs", "text/javascript"},
        {"{\"index.md\":\"52b1be40\"}\n", "hashmap.json", "application/json"},
        {"{}", "data.jsonld", "application/ld+json"},
        {"\x01\x02", "blob.bin", "application/octet-stream"},
        {"{\\rtf1}", "doc.rtf", "application/rtf"},
        {"<svg/>", "logo.svg", "image/svg+xml"},
        {"....ftyp", "clip.mp4", "video/mp4"},
        // Compared exactly, taken after the last "." of the whole name.
        {"body{}", "STYLE.CSS", "text/html"},
        {"x", "image.png", "text/html"},
        {"x", "start", "text/html"},
        {"x", "assets.v1/app", "text/html"},
        {"x", "archive.tar.js", "text/javascript"},
        {"", "empty.js", "text/javascript"},
        {"", "", "text/html"},
    };
    expectTypes(cases);
}

}  // namespace
}  // namespace markhaven::pages
