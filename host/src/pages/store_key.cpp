/*
 * Rebuilds a name as a rooted key in one scan from left to right: "a//.\b" becomes "/a/b".
 */
#include "pages/store_key.hpp"

#include <algorithm>
#include <cstddef>

namespace markhaven::pages {

std::string storeKey(std::string_view name) {
    std::string key;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".") {
            key += '/';
            key += part;
        }
        // After the last part `end` equals name.size(), so this step ends the loop.
        start = end + 1;
    }
    return key.empty() ? "/" : key;
}

}  // namespace markhaven::pages
