/*
 * Checks pageName, which turns an address into the name a page is looked up by. Each test runs a
 * table of addresses against the one shared origin. The tables together fix the order of steps:
 * match the origin, cut the query and fragment, drop one final slash, then percent-decode and
 * repair the UTF-8.
 */
#include "pages/page_name.hpp"

#include <gtest/gtest.h>

#include <string>

#include "origin.hpp"

namespace markhaven::pages {
namespace {

struct NameCase {
    std::string address;
    std::string name;
};

// The first "?" or "#" ends the path, whichever it is. One final slash is dropped, no more:
// "start//" leaves "start/". Letter case is kept.
TEST(PageName, TakesThePathBelowTheOrigin) {
    const NameCase cases[] = {
        {"markhaven://localhost", "index.html"},
        {"markhaven://localhost/", "index.html"},
        {"markhaven://localhost/?x=1", "index.html"},
        {"markhaven://localhost/start", "start"},
        {"markhaven://localhost/start/", "start"},
        {"markhaven://localhost/start//", "start/"},
        {"markhaven://localhost/assets/app.js?v=2#top", "assets/app.js"},
        {"markhaven://localhost/a#b?c", "a"},
        {"markhaven://localhost/a?b#c", "a"},
        {"markhaven://localhost/Index.html", "Index.html"},
    };
    for (const auto& [address, name] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(pageName(address, kOrigin), name);
    }
}

// The origin is compared exactly, including case, and must be followed by a real delimiter. A
// longer host, a port or an encoded slash right after it makes the address foreign.
TEST(PageName, AnAddressOutsideTheOriginNamesTheHomePage) {
    const NameCase cases[] = {
        {"", "index.html"},
        {"https://example.com/start.html", "index.html"},
        {"markhaven://localhost.example/start.html", "index.html"},
        {"markhaven://localhost:8080/start.html", "index.html"},
        {"markhaven://localhost%2Fstart.html", "index.html"},
        {"MARKHAVEN://LOCALHOST/start.html", "index.html"},
    };
    for (const auto& [address, name] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(pageName(address, kOrigin), name);
    }
}

TEST(PageName, PercentDecodesAndRepairsInvalidUtf8) {
    // A "%" without two hex digits after it stays as it is. In "%%41" the first one is kept and
    // "%41" becomes "A", giving "%A". An encoded "?" is decoded after the query was cut, so it
    // remains in the name.
    const NameCase cases[] = {
        {"markhaven://localhost/a%20b", "a b"},
        {"markhaven://localhost/assets%5Cstyle.css", "assets\\style.css"},
        {"markhaven://localhost/%2e%2E", ".."},
        {"markhaven://localhost/%E4%B8%AD", "\xE4\xB8\xAD"},
        {"markhaven://localhost/%FF.html", "\xEF\xBF\xBD.html"},
        {"markhaven://localhost/\xFFx", "\xEF\xBF\xBDx"},
        {"markhaven://localhost/100%", "100%"},
        {"markhaven://localhost/%zz", "%zz"},
        {"markhaven://localhost/%4", "%4"},
        {"markhaven://localhost/%%41", "%A"},
        // The final "/" is removed before decoding, so an encoded one stays.
        {"markhaven://localhost/start%2F", "start/"},
        {"markhaven://localhost/%2F", "/"},
        {"markhaven://localhost/%3Fq", "?q"},
    };
    for (const auto& [address, name] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(pageName(address, kOrigin), name);
    }
}

}  // namespace
}  // namespace markhaven::pages
