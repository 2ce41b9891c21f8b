/*
 * Checks how inline scripts are picked out of an HTML document and how the policy text is built
 * from script digests. The two steps are tested apart: the policy takes digests that are already
 * encoded. A browser compares an inline script's hash with the policy, so the script texts have to
 * come out byte for byte.
 */
#include "shell/content_security_policy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace markhaven::shell {
namespace {

struct Case {
    const char* name;
    const char* document;
    // The views point into string literals, which outlive every test, and they are compared by
    // content.
    std::vector<std::string_view> scripts;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure, not
// the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class InlineScripts : public testing::TestWithParam<Case> {};

TEST_P(InlineScripts, AreTheScriptElementsWithoutASource) {
    EXPECT_EQ(inlineScripts(GetParam().document), GetParam().scripts);
}

// An empty script still yields one empty text, while a script never closed yields none. A src
// without a value counts as a source, but data-src does not.
INSTANTIATE_TEST_SUITE_P(
    Documents, InlineScripts,
    testing::Values(
        Case{"the site's head",
             "<head><script id=\"check-dark-light\">(()=>{a()})();</script>"
             "<script type=\"module\" async src=\"/assets/app.js\"></script>"
             "<script>__VP_HASH_MAP__ = JSON.parse(\"{}\")</script></head>",
             {"(()=>{a()})();", "__VP_HASH_MAP__ = JSON.parse(\"{}\")"}},
        Case{"an empty script", "<script></script>", {""}},
        Case{"text kept exactly, line breaks and spaces too",
             "<script>\n  a < b\n</script >",
             {"\n  a < b\n"}},
        Case{"tags in any letter case", "<SCRIPT>x()</Script>", {"x()"}},
        Case{"a source named in any case or without a value",
             "<script SRC=\"/a.js\"></script><script\nsrc='/b.js'></script><script src></script>",
             {}},
        Case{"attributes that only end in src", "<script data-src=\"/a.js\">y()</script>", {"y()"}},
        Case{"elements that only start like a script",
             "<scripts>no</scripts><script-x>no</script-x>",
             {}},
        Case{"a script never closed", "<script>z()", {}},
        Case{"no scripts", "<p>scripts are <b>not</b> here</p>", {}}));

TEST(ContentSecurityPolicy, AllowsOnlyTheLocalOriginAndTheGivenInlineScripts) {
    const std::vector<std::string> digests = {"AAAA", "BBBB"};
    EXPECT_EQ(contentSecurityPolicy(digests),
              "default-src 'none'; script-src 'self' 'sha256-AAAA' 'sha256-BBBB'; "
              "style-src 'self' 'sha256-oFqSVUrbbc8apM3FOTbh7QbWzKKFDWiTv1Blf2cfrVM='; "
              "style-src-attr 'unsafe-inline'; font-src 'self'; "
              "img-src 'self' data:; connect-src 'self'; frame-src 'self'; base-uri 'none'; "
              "form-action 'none'");
    // Without digests nothing may follow 'self'; the semicolons in the searched text make sure of
    // that.
    EXPECT_NE(contentSecurityPolicy({}).find("; script-src 'self'; "), std::string::npos);
}

}  // namespace
}  // namespace markhaven::shell
