#include "protocol/base64_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace markhaven::services {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64TextTest, WritesEveryTailWithItsPadding) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", R"("")"},
        {"f", R"("Zg==")"},
        {"fo", R"("Zm8=")"},
        {"foo", R"("Zm9v")"},
        {"foob", R"("Zm9vYg==")"},
        {"fooba", R"("Zm9vYmE=")"},
        {"foobar", R"("Zm9vYmFy")"},
        // The high bits of every position, and the two characters JSON could escape.
        {"\xff\xff\xff", R"("////")"},
        {"\xfb\xef\xbe", R"("++++")"},
        {std::string("\0\0", 2), R"("AAA=")"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64JsonString(bytesOf(bytes)), text) << text;
    }
}

TEST(Base64TextTest, WritesEveryByteValue) {
    Bytes everyByte(256);
    for (int value = 0; value < 256; ++value) {
        everyByte[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(value);
    }
    EXPECT_EQ(
        base64JsonString(everyByte),
        "\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0"
        "+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn"
        "+AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/"
        "wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp6uvs7e7v8PHy8/T19vf4+fr7/P3+/"
        "w==\"");
}

// A file at the largest size read: every run of three bytes lands where it
// should, with nothing cut or left over at the end.
TEST(Base64TextTest, WritesALargeBufferWhole) {
    constexpr std::size_t kBlock = 3 * 256;
    constexpr std::size_t kBlocks = 16 * 1024 * 1024 / kBlock + 1;
    Bytes block(kBlock);
    for (std::size_t at = 0; at < kBlock; ++at) {
        block[at] = static_cast<std::uint8_t>(at * 7);
    }
    Bytes large;
    for (std::size_t count = 0; count < kBlocks; ++count) {
        large.insert(large.end(), block.begin(), block.end());
    }
    large.push_back(0xff);

    const std::string blockText = base64JsonString(block);
    const std::string blockBody = blockText.substr(1, blockText.size() - 2);
    const std::string text = base64JsonString(large);
    ASSERT_EQ(text.size(), kBlocks * blockBody.size() + 4 + 2);
    for (std::size_t count = 0; count < kBlocks; ++count) {
        ASSERT_EQ(text.compare(1 + count * blockBody.size(), blockBody.size(), blockBody), 0)
            << "block " << count;
    }
    EXPECT_EQ(text.substr(text.size() - 5), "/w==\"");
}

// What the page sends reads back as the bytes it was made from, and only
// exact base64 is read at all.
TEST(Base64TextTest, ReadsExactlyWhatItWritesAndNothingElse) {
    Bytes everyByte(256 * 3 + 2);
    for (std::size_t at = 0; at < everyByte.size(); ++at) {
        everyByte[at] = static_cast<std::uint8_t>(at * 131);
    }
    for (std::size_t length = 0; length <= everyByte.size(); length += length < 8 ? 1 : 97) {
        const Bytes bytes(everyByte.begin(), everyByte.begin() + static_cast<long>(length));
        const std::string text = base64JsonString(bytes);
        EXPECT_EQ(bytesOfBase64(text.substr(1, text.size() - 2)), bytes) << length;
    }
    for (const char* refused : {"Zg=", "Zg", "Zm9", "Zm9\n", "Zm 9",
                                "Zg==Zg==", "Z===", "====", "Zh==", "Zm9=", "Zm9v-_=="}) {
        EXPECT_EQ(bytesOfBase64(refused), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace markhaven::services
