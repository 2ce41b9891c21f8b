#include <gtest/gtest.h>
#include <windows.h>

#include "scratch_folder.hpp"
#include "services/file_answers.hpp"
#include "storage/file_identity.hpp"
#include "storage/file_reader.hpp"
#include "storage/system_text_windows.hpp"

namespace markhaven::services {
namespace {

using testing_windows::bytes;
using testing_windows::put;
using testing_windows::ScratchFolder;

TEST(FileReaderWindows, ReadsAFileUnderAWideNameEvenWhileAnotherProgramWritesIt) {
    ScratchFolder folder;
    const std::string source = folder.utf8("名单.csv");
    put(pathFromUtf8(source), "学号,姓名\r\n1,张三");
    const HANDLE writer =
        CreateFileW(pathFromUtf8(source).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const auto read = readFile(source);
    CloseHandle(writer);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), bytes("学号,姓名\r\n1,张三"));
}

TEST(FileReaderWindows, RefusesWhatIsNotAReadableFileNamingThePath) {
    ScratchFolder folder;
    std::filesystem::create_directory(pathFromUtf8(folder.utf8("folder")));
    const std::string large = folder.utf8("large.csv");
    std::filesystem::resize_file((put(pathFromUtf8(large), ""), pathFromUtf8(large)),
                                 kLargestFileRead + 1);
    const struct {
        std::string path;
        std::string text;
    } cases[] = {
        {folder.utf8("missing.csv"), windowsSystemText(ERROR_FILE_NOT_FOUND)},
        {folder.utf8("folder"), windowsSystemText(kErrorIsAFolder)},
        {large, "the file is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        const auto read = readFile(c.path);
        ASSERT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(fileProblemText(c.path, read.problem()), "path: " + c.path + ": " + c.text);
    }
}

// A granted path swapped for another file since the grant is refused; the
// same file, rewritten in place, is still the one chosen.
TEST(FileReaderWindows, ReadsOnlyTheFileThatWasChosen) {
    ScratchFolder folder;
    const std::string chosen = folder.utf8("成绩.csv");
    put(pathFromUtf8(chosen), "1,90");
    const auto identity = identityOf(chosen);
    ASSERT_TRUE(identity.has_value());
    put(pathFromUtf8(chosen), "1,95");
    const auto same = readFile(chosen, identity);
    ASSERT_TRUE(same.ok());
    EXPECT_EQ(same.value(), bytes("1,95"));

    const std::string other = folder.utf8("other.csv");
    put(pathFromUtf8(other), "2,60");
    ASSERT_TRUE(MoveFileExW(pathFromUtf8(other).c_str(), pathFromUtf8(chosen).c_str(),
                            MOVEFILE_REPLACE_EXISTING));
    EXPECT_NE(identityOf(chosen), identity);
    const auto swapped = readFile(chosen, identity);
    ASSERT_FALSE(swapped.ok());
    EXPECT_EQ(fileProblemText(chosen, swapped.problem()),
              "path: " + chosen + ": not the file that was chosen");
}

}  // namespace
}  // namespace markhaven::services
