/*
 * Checks the two functions that settle what belongs to the page's own origin. isLocalAddress is
 * run over a table of addresses, each paired with the expected answer, and startAddress is asked
 * for the address that opens a given page file. The table feeds one parameterised test, so each
 * address passes or fails on its own.
 */
#include "shell/local_origin.hpp"

#include <gtest/gtest.h>

namespace markhaven::shell {
namespace {

struct AddressCase {
    const char* address;
    bool local;
};

// The test library finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddressCase; without it a failing case is printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class LocalAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(LocalAddress, BelongsToTheOriginOnlyWhenItsHostIsExactly) {
    EXPECT_EQ(isLocalAddress(GetParam().address), GetParam().local) << GetParam().address;
}

// After the host an address may end or go on with /, ? or #. The rows localhost.example,
// localhost:8080 and localhostx begin with the same text and are still refused, so a bare prefix
// comparison would fail here.
INSTANTIATE_TEST_SUITE_P(Addresses, LocalAddress,
                         testing::Values(AddressCase{"markhaven://localhost", true},
                                         AddressCase{"markhaven://localhost/", true},
                                         AddressCase{"markhaven://localhost/introd.html", true},
                                         AddressCase{"markhaven://localhost?x=1", true},
                                         AddressCase{"markhaven://localhost#top", true},
                                         AddressCase{"markhaven://localhost.example/", false},
                                         AddressCase{"markhaven://localhost:8080/", false},
                                         AddressCase{"markhaven://localhostx/", false},
                                         AddressCase{"markhaven://other/", false},
                                         AddressCase{"https://localhost/", false},
                                         AddressCase{"markhaven:/localhost/", false},
                                         AddressCase{"", false}));

TEST(StartAddress, OpensTheHomePageAsTheOriginsRoot) {
    EXPECT_EQ(startAddress("index.html"), "markhaven://localhost/");
    EXPECT_EQ(startAddress("start.html"), "markhaven://localhost/start.html");
}

}  // namespace
}  // namespace markhaven::shell
