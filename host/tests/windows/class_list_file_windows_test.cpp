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
    EXPECT_EQ(readClassListFile(path).list, nullptr);
    EXPECT_EQ(readClassListFile(path).failure, std::nullopt);

    put(pathFromUtf8(path), kList);
    EXPECT_EQ(readClassListFile(path).list, nlohmann::json::parse(kList));

    put(pathFromUtf8(path), "{broken");
    const auto broken = readClassListFile(path);
    EXPECT_EQ(broken.list, nullptr);
    ASSERT_TRUE(broken.failure.has_value());
    EXPECT_NE(broken.failure->find("it is not valid JSON"), std::string::npos) << *broken.failure;
    EXPECT_EQ(folder.names(), std::set<std::string>{"class-list.json"});
}

}  // namespace
}  // namespace markhaven::storage
