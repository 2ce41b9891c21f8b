#include "storage/file_reader.hpp"

#include <gtest/gtest.h>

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
        Bytes read;
        EXPECT_EQ(readFile(path.string(), read, "/as/sent"), std::nullopt);
        EXPECT_EQ(read, contents) << path;
    }
}

TEST_F(FileReaderTest, RefusesWhatItShouldNotReadWithoutWaiting) {
    const fs::path large = put("large.csv", Bytes(kLargestFileRead + 1, 'x'));
    const fs::path fifo = folder_ / "pipe.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        fs::path source;
        std::string failure;
    } cases[] = {
        {large, "the file is larger than 16 MiB"},
        {fifo, "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder_, "Is a directory (os error 21)"},
        {folder_ / "missing.csv", "No such file or directory (os error 2)"},
    };
    for (const auto& [source, failure] : cases) {
        Bytes read;
        EXPECT_EQ(readFile(source.string(), read, "/as/sent.csv"), "path: /as/sent.csv: " + failure)
            << source;
    }
}

}  // namespace
}  // namespace markhaven::services
