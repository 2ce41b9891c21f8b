/*
 * Checks storeKey, which turns a page name into the slash-led form that store keys have.
 */
#include "pages/store_key.hpp"

#include <gtest/gtest.h>

#include <string>

namespace markhaven::pages {
namespace {

struct KeyCase {
    std::string name;
    std::string key;
};

TEST(StoreKey, ReadsTheNameAsAPath) {
    // Backslashes count as slashes, and empty and "." parts vanish, so "\.\" leaves just "/". A
    // ".." part is kept rather than resolved, and case is untouched.
    const KeyCase cases[] = {
        {"index.html", "/index.html"},
        {"assets/style.css", "/assets/style.css"},
        {"assets\\style.css", "/assets/style.css"},
        {"assets//style.css", "/assets/style.css"},
        {"./assets/style.css", "/assets/style.css"},
        {"a/./b/", "/a/b"},
        {"start/", "/start"},
        {"start/.html", "/start/.html"},
        {"../x", "/../x"},
        {"a/../b", "/a/../b"},
        {"...", "/..."},
        {"Index.html", "/Index.html"},
        {"", "/"},
        {"/", "/"},
        {"\\.\\", "/"},
    };
    for (const auto& [name, key] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storeKey(name), key);
    }
}

}  // namespace
}  // namespace markhaven::pages
