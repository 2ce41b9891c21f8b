#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "storage/class_list_file.hpp"

namespace markhaven::storage {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

const std::string kList =
    R"({"students":[["12","张三"],["14","李四"]],"source":"三年二班.xlsx","sheet":"二班"})";

TEST(ClassListFileWindows, AnEarlierVersionsListIsReadAndOneThatIsNoListIsLeftAsItIs) {
    ScratchFolder folder;
    const std::string path = folder.utf8("class-list.json");
    const auto missing = readClassListFile(path);
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing.value().is_null());

    put(pathFromUtf8(path), kList);
    const auto read = readClassListFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), nlohmann::json::parse(kList));

    using Kind = OldFileProblem::Kind;
    for (const auto& [bytes, kind] : {std::pair{"{broken", Kind::NotJson},
                                      std::pair{R"({"students":"张三"})", Kind::NotItsShape}}) {
        put(pathFromUtf8(path), bytes);
        const auto refused = readClassListFile(path);
        ASSERT_FALSE(refused.ok()) << bytes;
        EXPECT_EQ(refused.problem().kind, kind) << bytes;
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"class-list.json"});
}

}  // namespace
}  // namespace markhaven::storage
