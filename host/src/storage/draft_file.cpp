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

struct Read {
    std::string text;
    std::optional<std::string> problem;
    bool missing = false;
};

// Never waits on a FIFO or a device, and reads no more than a draft's worth.
Read readDraft(const std::string& path) {
    FileRead file = readRegularFile(path, kLargestDraft);
    Read read{std::move(file.bytes), std::nullopt, false};
    if (!file.problem) {
        return read;
    }
    using Kind = FileProblem::Kind;
    read.missing = file.problem->kind == Kind::Missing;
    switch (file.problem->kind) {
        case Kind::TooLarge:
            read.problem = "it is larger than 16 MiB";
            break;
        case Kind::NotRegular:
            read.problem = "it is not a regular file";
            break;
        default:
            read.problem = describe(*file.problem);
    }
    return read;
}

// Reads the draft in `text` into `draft`; answers why it is not one, if it is not.
std::optional<std::string> parseDraft(const std::string& text, nlohmann::json& draft) {
    if (text.empty()) {
        return "the file is empty";
    }
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    draft = nlohmann::json::parse(text, watchDepth, false);
    if (tooDeep) {
        return "it is nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    }
    if (draft.is_discarded()) {
        return "it is not valid JSON";
    }
    return draftProblem(draft);
}

}  // namespace

std::variant<nlohmann::json, std::string> readDraftFile(const std::string& path) {
    Read read = readDraft(path);
    if (read.missing) {
        return nlohmann::json();
    }
    nlohmann::json draft;
    if (!read.problem) {
        read.problem = parseDraft(read.text, draft);
    }
    if (read.problem) {
        return *read.problem;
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
