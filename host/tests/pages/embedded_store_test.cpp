/*
 * Compares the page store built into the program with the site build on disk. Both tests take the
 * map from siteBuild as the truth, one for the content of the entries, the other for which of them
 * must share a blob. The store and the folder must therefore come from the same build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "pages/decompress.hpp"
#include "pages/page_store.hpp"

namespace markhaven::pages {
namespace {

namespace fs = std::filesystem;

// Every file of the site build, by store key, read fresh from disk.
std::map<std::string, std::string> siteBuild() {
    const fs::path dist = MARKHAVEN_SITE_DIST;
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(dist)) {
        if (item.is_regular_file()) {
            std::ifstream in(item.path(), std::ios::binary);
            std::string key = "/";
            // Gives keys with forward slashes on every platform, such as "/assets/app.js" for
            // assets/app.js below the folder.
            key += item.path().lexically_relative(dist).generic_string();
            files[key] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    return files;
}

TEST(EmbeddedStore, HoldsEveryFileOfTheSiteBuildByteExact) {
    const auto files = siteBuild();
    ASSERT_FALSE(files.empty());
    const auto store = embeddedPageStore();
    // Equal counts and a match for each entry leave no file out only if no key repeats, which the
    // strict order in the next test ensures.
    EXPECT_EQ(store.size(), files.size());
    for (const auto& entry : store) {
        SCOPED_TRACE(entry.key);
        const auto file = files.find(std::string(entry.key));
        ASSERT_NE(file, files.end()) << "stored but not in the site build";
        const auto bytes = decompress(entry.compressed);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_TRUE(std::string(bytes->begin(), bytes->end()) == file->second);
    }
}

TEST(EmbeddedStore, IsSortedByKeyAndSharesOneBlobPerDistinctFile) {
    const auto store = embeddedPageStore();
    const auto files = siteBuild();
    std::map<std::string, const std::uint8_t*> blobOfContent;
    std::set<const std::uint8_t*> blobs;
    for (std::size_t i = 0; i < store.size(); ++i) {
        SCOPED_TRACE(store[i].key);
        if (i > 0) {
            EXPECT_LT(store[i - 1].key, store[i].key);
        }
        const auto& content = files.at(std::string(store[i].key));
        // Keeps the first blob address seen for each content. A repeated content must point to
        // that same address, and a new content must bring an address not seen before, so two
        // different files sharing a blob fail the last check.
        const auto [shared, isNew] = blobOfContent.try_emplace(content, store[i].compressed.data());
        EXPECT_EQ(shared->second, store[i].compressed.data());
        EXPECT_EQ(blobs.insert(store[i].compressed.data()).second, isNew);
    }
}

}  // namespace
}  // namespace markhaven::pages
