#include "storage/draft_file.hpp"

#include <filesystem>
#include <string_view>
#include <utility>

#include "storage/draft.hpp"
#include "storage/platform_files.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::storage {
namespace {

// Larger than any class's draft: a bigger file is not one the page kept.
constexpr std::size_t kLargestDraft = std::size_t{16} * 1024 * 1024;

// Deeper than any draft the page keeps (three levels); writing a value out
// goes one call deeper per level, so a deeper one is refused when read.
constexpr int kDeepestNesting = 32;

// Reads the draft in `text` into `draft`; answers why it is not one, if it is not.
std::optional<OldFileProblem::Kind> parseDraft(const std::string& text, nlohmann::json& draft) {
    if (text.empty()) {
        return OldFileProblem::Kind::Empty;
    }
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    draft = nlohmann::json::parse(text, watchDepth, false);
    if (tooDeep) {
        return OldFileProblem::Kind::NestedTooDeep;
    }
    if (draft.is_discarded()) {
        return OldFileProblem::Kind::NotJson;
    }
    if (draftProblem(draft)) {
        return OldFileProblem::Kind::NotItsShape;
    }
    return std::nullopt;
}

}  // namespace

Result<nlohmann::json, OldFileProblem> readDraftFile(const std::string& path) {
    const auto file = readOldFile(path, kLargestDraft);
    if (!file.ok()) {
        return file.problem();
    }
    if (!file.value()) {
        return nlohmann::json();
    }
    nlohmann::json draft;
    if (const auto problem = parseDraft(*file.value(), draft)) {
        return OldFileProblem{*problem, std::nullopt};
    }
    return draft;
}

int removeStrayProfileFiles(const std::string& folder) {
    int removed = removeStrayTemporaries(folder, 0);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(folder), error)) {
        const std::string name = utf8FromPath(entry.path().filename());
        constexpr std::string_view kEarlierTemporary = ".draft.json-";
        if (name.starts_with(kEarlierTemporary) && name.size() == kEarlierTemporary.size() + 6 &&
            entry.is_regular_file(error) && std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace markhaven::storage
