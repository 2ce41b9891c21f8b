#include "shell/navigation_policy.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

using enum NavigationVerdict;
using enum NavigationCause;

struct Case {
    const char* address;
    NavigationVerdict byUserClick;
    NavigationVerdict otherwise;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class Navigation : public testing::TestWithParam<Case> {};

TEST_P(Navigation, StaysOnTheLocalOriginAndLeavesItOnlyByTheUsersClick) {
    EXPECT_EQ(judgeNavigation(GetParam().address, UserClickedLink), GetParam().byUserClick);
    EXPECT_EQ(judgeNavigation(GetParam().address, Other), GetParam().otherwise);
}

INSTANTIATE_TEST_SUITE_P(Addresses, Navigation,
                         testing::Values(Case{"markhaven://localhost/", Allow, Allow},
                                         Case{"markhaven://localhost/start.html#x", Allow, Allow},
                                         Case{"https://example.com/", OpenExternally, Refuse},
                                         Case{"http://example.com/a?b", OpenExternally, Refuse},
                                         Case{"HTTPS://EXAMPLE.COM/", OpenExternally, Refuse},
                                         Case{"mailto:teacher@example.com", OpenExternally, Refuse},
                                         Case{"markhaven://localhost.example/", Refuse, Refuse},
                                         Case{"markhaven://evil.example/", Refuse, Refuse},
                                         Case{"file:///etc/passwd", Refuse, Refuse},
                                         Case{"about:blank", Refuse, Refuse},
                                         Case{"data:text/html,hi", Refuse, Refuse},
                                         Case{"javascript:alert(1)", Refuse, Refuse},
                                         Case{"ftp://example.com/", Refuse, Refuse},
                                         Case{"httpx://example.com/", Refuse, Refuse},
                                         Case{"no scheme at all", Refuse, Refuse},
                                         Case{"", Refuse, Refuse}));

}  // namespace
}  // namespace markhaven::shell
