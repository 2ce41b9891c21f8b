#include <gtest/gtest.h>

#include "scratch_folder.hpp"
#include "services/draft_store.hpp"

namespace markhaven::services {
namespace {

using testing_windows::put;
using testing_windows::ScratchFolder;

const std::string kDraft =
    R"({"records":[["3","85.5"],["12","-0"]],"changedAt":1765700000000,"exported":false})";

TEST(DraftStoreWindows, KeepsLoadsReplacesAndDiscardsTheDraft) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"));
    EXPECT_EQ(store.load().draft, nullptr);

    ASSERT_EQ(store.keep(store.nextChange(), R"({"records":[],"changedAt":1,"exported":true})"),
              std::nullopt);
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    const auto loaded = store.load();
    EXPECT_EQ(loaded.failure, std::nullopt);
    EXPECT_EQ(loaded.draft, nlohmann::json::parse(kDraft));

    ASSERT_EQ(store.discard(store.nextChange()), std::nullopt);
    EXPECT_EQ(store.load().draft, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(pathFromUtf8(folder.utf8("profile"))));
}

// Each file set aside holds scores someone may want back: none is overwritten.
TEST(DraftStoreWindows, SetsABrokenDraftAsideBesideAnEarlierOne) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"), [] { return std::time_t{0}; });
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    const auto draftFile = pathFromUtf8(store.path());
    for (const char* broken : {"{not json", "[1]"}) {
        put(draftFile, broken);
        const auto loaded = store.load();
        EXPECT_EQ(loaded.draft, nullptr);
        ASSERT_TRUE(loaded.failure.has_value());
        EXPECT_NE(loaded.failure->find("was set aside as"), std::string::npos) << *loaded.failure;
    }
    const auto names = ScratchFolder::namesOf(pathFromUtf8(folder.utf8("profile")));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names.begin()->starts_with("draft.json.corrupt-"));
    EXPECT_TRUE(std::next(names.begin())->ends_with("-1"));
}

TEST(DraftStoreWindows, RemovesTheTemporaryAKeepCutShortLeftBehind) {
    ScratchFolder folder;
    DraftStore store(folder.utf8("profile"));
    ASSERT_EQ(store.keep(store.nextChange(), kDraft), std::nullopt);
    put(pathFromUtf8(folder.utf8("profile\\.draft.json.new")), "{\"records\":[");
    EXPECT_EQ(store.removeStrayFiles(), 1);
    EXPECT_EQ(ScratchFolder::namesOf(pathFromUtf8(folder.utf8("profile"))),
              std::set<std::string>{"draft.json"});
    EXPECT_EQ(store.load().draft, nlohmann::json::parse(kDraft));
}

}  // namespace
}  // namespace markhaven::services
