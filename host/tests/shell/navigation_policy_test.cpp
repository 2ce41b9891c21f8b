/*
 * Checks judgeNavigation, which turns an address and the cause of a navigation into one of three
 * verdicts: allow it, hand it to an outside program, or refuse it. Each row holds one address and
 * two expected verdicts, and the single test body judges that address under both causes.
 */
#include "shell/navigation_policy.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

using enum NavigationVerdict;
using enum NavigationCause;

struct NavigationCase {
    const char* address;
    NavigationVerdict byUserClick;
    NavigationVerdict otherwise;
};

void PrintTo(const NavigationCase& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class Navigation : public testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, StaysOnTheLocalOriginAndLeavesItOnlyByTheUsersClick) {
    EXPECT_EQ(judgeNavigation(GetParam().address, UserClickedLink), GetParam().byUserClick);
    EXPECT_EQ(judgeNavigation(GetParam().address, Other), GetParam().otherwise);
}

// The rows form three groups: the local origin is allowed whatever the cause, http, https and
// mailto go outside after a click, and the rest is refused even when clicked. The capital HTTPS
// row needs a scheme comparison that ignores case, and httpx needs one that matches the whole
// scheme. The program's own scheme with another host is refused, not handed outside.
INSTANTIATE_TEST_SUITE_P(
    Addresses, Navigation,
    testing::Values(NavigationCase{"markhaven://localhost/", Allow, Allow},
                    NavigationCase{"markhaven://localhost/start.html#x", Allow, Allow},
                    NavigationCase{"https://example.com/", OpenExternally, Refuse},
                    NavigationCase{"http://example.com/a?b", OpenExternally, Refuse},
                    NavigationCase{"HTTPS://EXAMPLE.COM/", OpenExternally, Refuse},
                    NavigationCase{"mailto:teacher@example.com", OpenExternally, Refuse},
                    NavigationCase{"markhaven://localhost.example/", Refuse, Refuse},
                    NavigationCase{"markhaven://evil.example/", Refuse, Refuse},
                    NavigationCase{"file:///etc/passwd", Refuse, Refuse},
                    NavigationCase{"about:blank", Refuse, Refuse},
                    NavigationCase{"data:text/html,hi", Refuse, Refuse},
                    NavigationCase{"javascript:alert(1)", Refuse, Refuse},
                    NavigationCase{"ftp://example.com/", Refuse, Refuse},
                    NavigationCase{"httpx://example.com/", Refuse, Refuse},
                    NavigationCase{"no scheme at all", Refuse, Refuse},
                    NavigationCase{"", Refuse, Refuse}));

}  // namespace
}  // namespace markhaven::shell
