/*
 * Checks how an address becomes a page: each test sends an address through the lookUp helper,
 * which calls lookup with the shared origin and a store, then compares the page's bytes, its
 * content type and the diagnostics text. Tests of real content use the embedded store and read the
 * expected keys and bytes from that same store. Tests of damaged, missing or oddly named entries
 * fill a FixtureStore first and pass its store() to the helper. Together they pin the order of
 * tries: the page name, the name with ".html", the name as a folder with "index.html", and at last
 * the home page.
 */
#include "pages/lookup.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "origin.hpp"
#include "pages/decompress.hpp"
#include "pages/page_store.hpp"

namespace markhaven::pages {
namespace {

std::string text(const std::vector<std::uint8_t>& bytes) {
    // An iterator cannot become a char, so the braces select the string's range constructor rather
    // than its list constructor.
    return {bytes.begin(), bytes.end()};
}

// The one key of the embedded store that matches `pattern`; hashed names
// change with every site build, so tests find them rather than name them.
std::string embeddedKey(const std::string& pattern) {
    // regex_match below must cover the whole key, so a pattern needs no anchors and a longer key
    // that merely contains it does not count.
    const std::regex matcher(pattern);
    std::vector<std::string> found;
    for (const auto& entry : embeddedPageStore()) {
        if (std::regex_match(entry.key.begin(), entry.key.end(), matcher)) {
            found.emplace_back(entry.key);
        }
    }
    // An EXPECT is used because an ASSERT can only return from a void function. With no match the
    // caller gets an empty string and the test, already failed, goes on.
    EXPECT_EQ(found.size(), 1u) << "keys matching " << pattern;
    return found.empty() ? std::string() : found.front();
}

// Gives the decompressed text of one embedded file as the expected value. An unknown key is
// recorded as a failure and yields an empty string, so the caller's comparison still runs.
std::string embeddedFile(std::string_view key) {
    const auto store = embeddedPageStore();
    const auto entry = std::ranges::find(store, key, &StoreEntry::key);
    if (entry == store.end()) {
        ADD_FAILURE() << key << " is not in the embedded store";
        return {};
    }
    return text(decompress(entry->compressed).value());
}

struct Answer {
    std::optional<Page> page;
    std::string diagnostics;
};

// Runs one lookup with a diagnostics stream of its own, so the returned text holds what this
// lookup wrote and nothing from earlier ones. The default store is fetched anew on each call that
// leaves it out.
Answer lookUp(std::string_view address, PageStore store = embeddedPageStore()) {
    std::ostringstream diagnostics;
    auto page = lookup(address, kOrigin, store, diagnostics);
    return {std::move(page), diagnostics.str()};
}

struct LookupCase {
    std::string address;
    std::string key;
    std::string type;
};

TEST(LookupInEmbeddedStore, AnswersEachAddressWithTheRightFileAndType) {
    const std::string app = embeddedKey(R"(/assets/app\.[0-9a-f]{8}\.js)");
    const std::string style = embeddedKey(R"(/assets/style\.[0-9a-f]{8}\.css)");
    const std::string font = embeddedKey(R"(/assets/inter-latin\.[0-9a-f]{8}\.woff2)");
    // The bare file name, for the rows that write the separator after "assets" as a backslash or
    // as %5C.
    const std::string styleName = style.substr(std::string("/assets/").size());
    // app.substr(8) drops the eight characters of "/assets/", so those rows can spell the folder
    // differently. In "/start//" one slash is removed and the name stays "start/"; the next try is
    // then "start/.html", which misses, and the home page answers. The same fallback answers wrong
    // letter case, a ".." part and a foreign origin, so the expected type there is text/html
    // whatever the address ends in.
    const LookupCase cases[] = {
        {"markhaven://localhost", "/index.html", "text/html"},
        {"markhaven://localhost/", "/index.html", "text/html"},
        {"markhaven://localhost/index.html", "/index.html", "text/html"},
        {"markhaven://localhost/start", "/start.html", "text/html"},
        {"markhaven://localhost/start/", "/start.html", "text/html"},
        {"markhaven://localhost/start//", "/index.html", "text/html"},
        {"markhaven://localhost/start.html", "/start.html", "text/html"},
        {"markhaven://localhost/random.html#top", "/random.html", "text/html"},
        {"markhaven://localhost/404.html", "/404.html", "text/html"},
        {"markhaven://localhost" + app + "?v=2#top", app, "text/javascript"},
        {"markhaven://localhost/assets//" + app.substr(8), app, "text/javascript"},
        {"markhaven://localhost/./assets/./" + app.substr(8), app, "text/javascript"},
        // A script the store lacks must not come back as a usable module.
        {"markhaven://localhost/assets/missing.js", "/index.html", "text/html"},
        {"markhaven://localhost/Index.html", "/index.html", "text/html"},
        {"markhaven://localhost/assets/../start.html", "/index.html", "text/html"},
        {"markhaven://localhost/assets%5C" + styleName, style, "text/css"},
        {"markhaven://localhost/assets\\" + styleName, style, "text/css"},
        {"markhaven://localhost" + style, style, "text/css"},
        {"markhaven://localhost" + font, font, "application/font-woff"},
        {"markhaven://localhost/hashmap.json", "/hashmap.json", "application/json"},
        {"https://example.com/start.html", "/index.html", "text/html"},
        {"markhaven://localhost.example/start.html", "/index.html", "text/html"},
    };
    for (const auto& [address, key, type] : cases) {
        SCOPED_TRACE(address);
        const auto answer = lookUp(address);
        // The lines below dereference the page, so a missing one must end the test here.
        ASSERT_TRUE(answer.page.has_value());
        EXPECT_EQ(answer.page->contentType, type);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files; the message
        // names the key instead.
        EXPECT_TRUE(text(answer.page->bytes) == embeddedFile(key))
            << "expected the bytes of " << key;
    }
}

TEST(LookupInEmbeddedStore, FullAndLeanPageModulesOfAPageWithoutStaticBlocksAreIdentical) {
    // Neither pattern can match the other's file: right after the eight hex digits one requires
    // ".js" and the other ".lean.js".
    const std::string full = embeddedKey(R"(/assets/start\.md\.[0-9a-f]{8}\.js)");
    const std::string lean = embeddedKey(R"(/assets/start\.md\.[0-9a-f]{8}\.lean\.js)");
    const auto fullAnswer = lookUp("markhaven://localhost" + full);
    const auto leanAnswer = lookUp("markhaven://localhost" + lean);
    ASSERT_TRUE(fullAnswer.page && leanAnswer.page);
    EXPECT_EQ(fullAnswer.page->bytes, leanAnswer.page->bytes);
    EXPECT_EQ(leanAnswer.page->contentType, "text/javascript");
}

// Only the first miss is reported. "start" is found at the second try and "assets/missing.js"
// falls through to the home page, yet each writes one line of the same form. A name found at once
// writes nothing. Names are shown without the leading slash of the store keys.
TEST(LookupDiagnostics, OneLineNamesThePageAndTheHtmlFallbackWhenTheFirstTryFails) {
    EXPECT_EQ(lookUp("markhaven://localhost/start").diagnostics,
              "markhaven: page \"start\" is not in the store; trying \"start.html\"\n");
    EXPECT_EQ(lookUp("markhaven://localhost/assets/missing.js").diagnostics,
              "markhaven: page \"assets/missing.js\" is not in the store; trying "
              "\"assets/missing.js.html\"\n");
    EXPECT_EQ(lookUp("markhaven://localhost/start.html").diagnostics, "");
    EXPECT_EQ(lookUp("markhaven://localhost/").diagnostics, "");
}

TEST(LookupDiagnostics, ControlCharactersFromTheAddressCannotBreakTheLine) {
    // %0A and %1B are decoded into a line feed and an escape character, then shown as the visible
    // texts \x0a and \x1b. Written raw, the line feed would start a second line of the address's
    // choosing.
    EXPECT_EQ(lookUp("markhaven://localhost/a%0Afake%1B").diagnostics,
              "markhaven: page \"a\\x0afake\\x1b\" is not in the store; trying "
              "\"a\\x0afake\\x1b.html\"\n");
}

TEST(LookupDiagnostics, ALongAddressIsCutToAThousandBytesOnACharacterBoundary) {
    const std::string thousand(1000, 'a');
    // The shown name and the tried name are cut separately. With 995 letters, ".html" brings the
    // tried name to exactly 1000 bytes and nothing is cut; with 1000 letters the first name still
    // fits, but the second would be 1005 bytes and is cut. The ellipsis comes on top of the
    // thousand bytes.
    const struct {
        std::string path;
        std::string shown;
        std::string tried;
    } cases[] = {
        {std::string(995, 'a'), std::string(995, 'a'), std::string(995, 'a') + ".html"},
        {thousand, thousand, thousand + "…"},
        {std::string(100 * 1024, 'a'), thousand + "…", thousand + "…"},
        // "é" takes two bytes, the second of which would be the 1001st.
        {std::string(999, 'a') + "%C3%A9bbb", std::string(999, 'a') + "…",
         std::string(999, 'a') + "…"},
    };
    for (const auto& [path, shown, tried] : cases) {
        EXPECT_EQ(
            lookUp("markhaven://localhost/" + path).diagnostics,
            "markhaven: page \"" + shown + "\" is not in the store; trying \"" + tried + "\"\n");
    }
}

// A hand-made store, for what the real one cannot show.
class FixtureStore {
  public:
    // Takes readable text and stores it the way lookups expect it, as a brotli stream.
    void add(std::string key, const std::string& plain) {
        addCompressed(std::move(key), brotli(plain));
    }

    // Stores the bytes as given, so a test can plant an entry that does not decompress.
    void addCompressed(std::string key, std::vector<std::uint8_t> blob) {
        keys_.push_back(std::move(key));
        blobs_.push_back(std::move(blob));
    }

    // Sorted by key, like the generated table.
    PageStore store() {
        // Starting afresh lets a test call store() several times without doubling the entries.
        // Only what was added before the call is included.
        entries_.clear();
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            entries_.push_back({keys_[i], blobs_[i]});
        }
        std::ranges::sort(entries_, {}, &StoreEntry::key);
        return entries_;
    }

    // Compresses in one call into a buffer of the largest size the encoder may need, then trims
    // it.
    static std::vector<std::uint8_t> brotli(const std::string& plain) {
        std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(plain.size()));
        // Goes in as the room available and comes back as the number of bytes written.
        std::size_t size = out.size();
        EXPECT_TRUE(BrotliEncoderCompress(
            BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, plain.size(),
            reinterpret_cast<const std::uint8_t*>(plain.data()), &size, out.data()));
        // Without the trim, unused zero bytes would follow the stream, and stray bytes make an
        // entry count as absent.
        out.resize(size);
        return out;
    }

  private:
    // keys_ and blobs_ grow together, so one index names the key and the content of the same
    // entry.
    std::vector<std::string> keys_;
    std::vector<std::vector<std::uint8_t>> blobs_;
    std::vector<StoreEntry> entries_;
};

// A body no other fixture entry has, so a test can tell that the home page answered.
constexpr std::string_view kHome = "<!DOCTYPE html><p>home</p>";

TEST(LookupInFixtureStore, AnEntryThatFailsToDecompressCountsAsAbsent) {
    const auto good = FixtureStore::brotli("<p>start page, long enough to be cut short</p>");
    // Both variants come from a valid stream, so the damage alone explains why they are refused.
    auto cutShort = good;
    cutShort.resize(good.size() / 2);
    auto withStrayBytes = good;
    withStrayBytes.push_back(0);
    const std::pair<std::string, std::vector<std::uint8_t>> corruptions[] = {
        {"not brotli", {'n', 'o', 't', ' ', 'b', 'r', 'o', 't', 'l', 'i'}},
        {"empty", {}},
        {"cut short", cutShort},
        {"stray bytes after the stream", withStrayBytes},
    };
    for (const auto& [what, blob] : corruptions) {
        SCOPED_TRACE(what);
        // A new store for each kind of damage, since the damaged blob sits under the same key
        // every time.
        FixtureStore fixture;
        fixture.add("/index.html", std::string(kHome));
        fixture.addCompressed("/start.html", blob);
        fixture.add("/start/index.html", "<p>nested</p>");

        // "start.html" is skipped, so the third try wins.
        const auto byPage = lookUp("markhaven://localhost/start", fixture.store());
        ASSERT_TRUE(byPage.page.has_value());
        EXPECT_EQ(text(byPage.page->bytes), "<p>nested</p>");

        // Asked for by its full name, the damaged entry has no nested page to fall back on:
        // "start.html.html" and "start.html/index.html" do not exist, so the home page answers.
        const auto byName = lookUp("markhaven://localhost/start.html", fixture.store());
        ASSERT_TRUE(byName.page.has_value());
        EXPECT_EQ(text(byName.page->bytes), kHome);
        EXPECT_NE(byName.diagnostics, "");
    }
}

// The home page is the last resort, so without it a lookup can end with no page at all, even for
// the bare origin. The last check shows that the same store still answers a name it holds.
TEST(LookupInFixtureStore, WithoutAHomePageAnUnknownAddressIsNotFound) {
    FixtureStore fixture;
    fixture.add("/start.html", "<p>start</p>");
    EXPECT_FALSE(lookUp("markhaven://localhost/missing", fixture.store()).page.has_value());
    EXPECT_FALSE(lookUp("markhaven://localhost/", fixture.store()).page.has_value());
    EXPECT_TRUE(lookUp("markhaven://localhost/start", fixture.store()).page.has_value());
}

// The winning name decides the UTF-8 repair, the page name the type.
TEST(LookupInFixtureStore, RepairFollowsTheWinningNameAndTypeThePageName) {
    FixtureStore fixture;
    fixture.add("/index.html", std::string(kHome));
    // Found for "bad" at the second try. The winning name ends in ".html", so the invalid byte
    // becomes U+FFFD, the three bytes EF BF BD.
    fixture.add("/bad.html", "<p>\xFF</p>");
    // A script is handed out byte for byte, with the invalid byte left in.
    fixture.add("/bad.js", "x\xFF");
    // An empty file is a page of zero bytes, not a miss.
    fixture.add("/empty.css", "");
    // Wins for "report.css" once ".html" is added, yet the type stays text/css because it comes
    // from the name that was asked for.
    fixture.add("/report.css.html", "body{}");

    const auto html = lookUp("markhaven://localhost/bad", fixture.store());
    ASSERT_TRUE(html.page.has_value());
    EXPECT_EQ(text(html.page->bytes), "<p>\xEF\xBF\xBD</p>");
    EXPECT_EQ(html.page->contentType, "text/html");

    const auto script = lookUp("markhaven://localhost/bad.js", fixture.store());
    ASSERT_TRUE(script.page.has_value());
    EXPECT_EQ(text(script.page->bytes), "x\xFF");
    EXPECT_EQ(script.page->contentType, "text/javascript");

    const auto empty = lookUp("markhaven://localhost/empty.css", fixture.store());
    ASSERT_TRUE(empty.page.has_value());
    EXPECT_TRUE(empty.page->bytes.empty());
    EXPECT_EQ(empty.page->contentType, "text/css");

    const auto fallback = lookUp("markhaven://localhost/report.css", fixture.store());
    ASSERT_TRUE(fallback.page.has_value());
    EXPECT_EQ(text(fallback.page->bytes), "body{}");
    EXPECT_EQ(fallback.page->contentType, "text/css");
}

}  // namespace
}  // namespace markhaven::pages
