#include "shell/page_requests.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/local_origin.hpp"

namespace markhaven::shell {
namespace {

TEST(PageRequests, OnlyTheOwnPagesSignedTextIsDispatchedAndEveryOtherIsToldWhy) {
    const std::string own = std::string(kLocalOrigin) + "/start.html";
    const std::string refused = "requests are answered only for the program's own pages";
    const struct {
        std::string sender;
        bool signedBySession;
        std::optional<std::string> text;
        bool dispatched;
        std::string failure;
    } cases[] = {
        {own, true, R"({"module":"Draft"})", true, ""},
        {own, false, R"({"module":"Draft"})", false, refused},
        {"https://example.com/", true, R"({"module":"Draft"})", false, refused},
        {"", true, R"({"module":"Draft"})", false, refused},
        {own, true, std::nullopt, false, "the request is not JSON text"},
        {"https://example.com/", true, std::nullopt, false, refused},
    };
    for (const auto& c : cases) {
        std::vector<std::string> dispatched;
        std::vector<services::Reply> replies;
        passPageRequest(
            {.sender = c.sender, .signedBySession = c.signedBySession, .text = c.text},
            [&](std::string text, services::Responder responder) {
                dispatched.push_back(text);
                responder.succeed(nullptr);
            },
            services::Responder([&](services::Reply reply) { replies.push_back(reply); }));
        EXPECT_EQ(dispatched.size(), c.dispatched ? 1u : 0u) << c.sender;
        ASSERT_EQ(replies.size(), 1u) << c.sender;
        EXPECT_EQ(replies[0].succeeded, c.dispatched) << c.sender;
        if (!c.dispatched) {
            EXPECT_EQ(replies[0].text, c.failure) << c.sender;
        }
    }
}

}  // namespace
}  // namespace markhaven::shell
