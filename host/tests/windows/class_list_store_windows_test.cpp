#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "storage/class_list_store.hpp"

namespace markhaven::services {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

const std::string kList =
    R"({"students":[["12","张三"],["14","李四"]],"source":"三年二班.xlsx","sheet":"二班"})";

TEST(ClassListStoreWindows, KeepsLoadsAndRemovesTheListLeavingNothingElse) {
    ScratchFolder folder;
    ClassListStore store(folder.utf8("profile"));
    EXPECT_EQ(store.load().list, nullptr);

    ASSERT_EQ(store.keep(store.nextChange(), kList), std::nullopt);
    EXPECT_EQ(store.load().list, nlohmann::json::parse(kList));
    EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(folder.utf8("profile"))),
              std::set<std::string>{"class-list.json"});

    // Damages the file without the store's knowledge. The load then gives no list but a reason,
    // and the removal below still has to leave the folder empty.
    put(pathFromUtf8(store.path()), "{broken");
    const auto broken = store.load();
    EXPECT_EQ(broken.list, nullptr);
    ASSERT_TRUE(broken.failure.has_value());
    EXPECT_NE(broken.failure->find("it is not valid JSON"), std::string::npos) << *broken.failure;

    ASSERT_EQ(store.remove(store.nextChange()), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(pathFromUtf8(folder.utf8("profile"))));
}

}  // namespace
}  // namespace markhaven::services
