#include "shell/local_origin.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

struct Case {
    const char* address;
    bool local;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class LocalAddress : public testing::TestWithParam<Case> {};

TEST_P(LocalAddress, BelongsToTheOriginOnlyWhenItsHostIsExactly) {
    EXPECT_EQ(isLocalAddress(GetParam().address), GetParam().local) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, LocalAddress,
                         testing::Values(Case{"markhaven://localhost", true},
                                         Case{"markhaven://localhost/", true},
                                         Case{"markhaven://localhost/introd.html", true},
                                         Case{"markhaven://localhost?x=1", true},
                                         Case{"markhaven://localhost#top", true},
                                         Case{"markhaven://localhost.example/", false},
                                         Case{"markhaven://localhost:8080/", false},
                                         Case{"markhaven://localhostx/", false},
                                         Case{"markhaven://other/", false},
                                         Case{"https://localhost/", false},
                                         Case{"markhaven:/localhost/", false}, Case{"", false}));

TEST(StartAddress, OpensTheHomePageAsTheOriginsRoot) {
    EXPECT_EQ(startAddress("index.html"), "markhaven://localhost/");
    EXPECT_EQ(startAddress("start.html"), "markhaven://localhost/start.html");
}

}  // namespace
}  // namespace markhaven::shell
