#include "storage/file_reader.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FileReaderTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "markhaven-reader-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path put(const std::string& name, const Bytes& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path folder_;
};

TEST_F(FileReaderTest, ReadsEveryByteAsItIsUpToTheLimit) {
    Bytes everyByte(256);
    for (int i = 0; i < 256; ++i) {
        everyByte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    const Bytes cases[] = {
        {}, {0xef, 0xbb, 0xbf, '1', ',', '2', '\r', '\n'}, everyByte, Bytes(kLargestFileRead, 'x')};
    int index = 0;
    for (const Bytes& contents : cases) {
        const fs::path path = put("file" + std::to_string(index++), contents);
        const auto read = readFile(path.string());
        ASSERT_TRUE(read.ok()) << path;
        EXPECT_EQ(read.value(), contents) << path;
    }
}

TEST_F(FileReaderTest, RefusesWhatItShouldNotReadWithoutWaiting) {
    const fs::path large = put("large.csv", Bytes(kLargestFileRead + 1, 'x'));
    const fs::path fifo = folder_ / "pipe.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    using Kind = FileProblem::Kind;
    const struct {
        fs::path source;
        Kind kind;
        int code;
    } cases[] = {
        {large, Kind::TooLarge, EFBIG},
        {fifo, Kind::NotRegular, EINVAL},
        {"/dev/null", Kind::NotRegular, EINVAL},
        {folder_, Kind::Folder, EISDIR},
        {folder_ / "missing.csv", Kind::Missing, ENOENT},
    };
    for (const auto& [source, kind, code] : cases) {
        const auto read = readFile(source.string());
        ASSERT_FALSE(read.ok()) << source;
        EXPECT_EQ(read.problem().kind, kind) << source;
        EXPECT_EQ(read.problem().code, code) << source;
    }
}

}  // namespace
}  // namespace markhaven::services
