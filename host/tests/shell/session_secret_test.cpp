#include "shell/session_secret.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace markhaven::shell {
namespace {

TEST(SessionSecret, IsThirtyTwoHexDigitsNewForEachSessionAndNoneMatchesAnEmptyOne) {
    std::set<std::string> secrets;
    for (int session = 0; session < 8; ++session) {
        const std::string secret = newSessionSecret();
        ASSERT_EQ(secret.size(), 32u);
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
        secrets.insert(secret);
    }
    EXPECT_EQ(secrets.size(), 8u) << "a source that starts the same in every session";

    const std::string secret = newSessionSecret();
    EXPECT_TRUE(isSessionSecret(secret, secret));
    EXPECT_FALSE(isSessionSecret(secret.substr(1), secret));
    EXPECT_FALSE(isSessionSecret("", ""));
}

}  // namespace
}  // namespace markhaven::shell
