#include "shell/navigation_policy.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

struct Case {
    const char* address;
    NavigationVerdict verdict;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class Navigation : public testing::TestWithParam<Case> {};

TEST_P(Navigation, StaysOnTheLocalOrigin) {
    EXPECT_EQ(judgeNavigation(GetParam().address), GetParam().verdict) << GetParam().address;
}

using enum NavigationVerdict;

INSTANTIATE_TEST_SUITE_P(
    Addresses, Navigation,
    testing::Values(Case{"markhaven://localhost/", Allow},
                    Case{"markhaven://localhost/start.html#x", Allow},
                    Case{"https://example.com/", OpenExternally},
                    Case{"http://example.com/a?b", OpenExternally},
                    Case{"HTTPS://EXAMPLE.COM/", OpenExternally},
                    Case{"mailto:teacher@example.com", OpenExternally},
                    Case{"markhaven://localhost.example/", Refuse},
                    Case{"file:///etc/passwd", Refuse}, Case{"about:blank", Refuse},
                    Case{"data:text/html,hi", Refuse}, Case{"javascript:alert(1)", Refuse},
                    Case{"ftp://example.com/", Refuse}, Case{"httpx://example.com/", Refuse},
                    Case{"no scheme at all", Refuse}, Case{"", Refuse}));

}  // namespace
}  // namespace markhaven::shell
