#include "storage/draft_store.hpp"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "contracts/page_contracts.hpp"
#include "storage/draft.hpp"
#include "storage/file_identity.hpp"
#include "storage/platform_files.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

// Larger than any class's draft: a bigger file is not one the page kept.
constexpr std::size_t kLargestDraft = std::size_t{16} * 1024 * 1024;

// Deeper than any draft the page keeps (three levels); writing a value out
// goes one call deeper per level, so a deeper one is refused when read.
constexpr int kDeepestNesting = 32;

struct Read {
    std::string text;
    // Whose bytes these are, so that only that file is set aside.
    std::optional<FileIdentity> identity;
    std::optional<std::string> problem;
    bool missing = false;
};

// Never waits on a FIFO or a device, and reads no more than a draft's worth.
Read readDraft(const std::string& path) {
    FileRead file = readRegularFile(path, kLargestDraft);
    Read read{std::move(file.bytes), file.identity, std::nullopt, false};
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

std::string fileTimeStamp(std::time_t time) {
    const std::tm local = localTime(time);
    char text[32];
    // Only the characters written: on failure strftime leaves the buffer undefined.
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return {text, length};
}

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

constexpr std::string_view kKeptAsideKind = "replaced";

DraftStore::DraftStore(std::string folder, Clock clock)
    : folder_(std::move(folder)), path_(pathIn(folder_, "draft.json")), clock_(std::move(clock)) {}

bool DraftStore::superseded(std::uint64_t change) {
    if (change < lastMade_) {
        return true;
    }
    lastMade_ = change;
    return false;
}

std::optional<std::string> DraftStore::keep(std::uint64_t change, const std::string& text) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    const auto failure = [this](const FileProblem& problem) {
        return "the draft could not be kept: " + path_ + ": " + describe(problem);
    };
    // A draft the next load would refuse is not written over one it would take.
    if (text.size() > kLargestDraft) {
        return "the draft could not be kept: " + path_ + ": it is larger than 16 MiB";
    }
    if (const auto done = makeProfileFolder(folder_); !done.ok()) {
        return failure(done.problem());
    }
    if (const auto done = replaceWhole(path_, text); !done.ok()) {
        return failure(done.problem());
    }
    forgetOffered();
    return std::nullopt;
}

std::optional<std::string> DraftStore::keepAside(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    // The page keeps only the readable part of an offered draft kept aside:
    // the whole stays, as a corrupt one would, and is not offered again.
    if (offered_) {
        const std::string offered = *std::exchange(offered_, std::nullopt);
        const std::string stamped = path_ + ".corrupt-" + fileTimeStamp(clock_());
        if (const auto done = renameNoReplace(offered, stamped); !done.ok()) {
            return "the draft could not be kept aside: " + offered + ": " +
                   describe(done.problem());
        }
        keptAside_ = newestKeptAside().has_value();
        return std::nullopt;
    }
    Read read = readDraft(path_);
    nlohmann::json draft;
    if (read.missing || read.problem || parseDraft(read.text, draft) ||
        draft.at(contracts::draftRecordsMember).empty() ||
        draft.at(contracts::draftExportedMember).get<bool>()) {
        return std::nullopt;  // nothing unexported to keep; a bad file is set aside on load
    }
    if (const auto moved = moveAside(kKeptAsideKind); !moved.ok()) {
        return "the draft could not be kept aside: " + path_ + ": " + describe(moved.problem());
    }
    keptAside_ = true;
    return std::nullopt;
}

std::optional<std::string> DraftStore::discard(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (const auto removed = removeFile(path_);
        !removed.ok() && removed.problem().kind != FileProblem::Kind::Missing) {
        return "the draft could not be removed: " + path_ + ": " + describe(removed.problem());
    }
    forgetOffered();
    return std::nullopt;
}

std::optional<std::string> DraftStore::newestKeptAside() const {
    const std::string prefix = "draft.json." + std::string(kKeptAsideKind) + "-";
    std::optional<std::string> newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(folder_), error)) {
        const std::string name = utf8FromPath(entry.path().filename());
        // The stamps sort as the times they name; a "-N" suffix sorts after its stamp.
        if (name.starts_with(prefix) && (!newest || name > *newest)) {
            newest = name;
        }
    }
    return newest ? std::optional(pathIn(folder_, *newest)) : std::nullopt;
}

void DraftStore::forgetOffered() {
    if (offered_) {
        // A copy that cannot be removed is offered again at the next start.
        static_cast<void>(removeFile(*offered_));
        offered_.reset();
        keptAside_ = newestKeptAside().has_value();
    }
}

int DraftStore::removeStrayFiles() {
    std::lock_guard lock(mutex_);
    keptAside_ = newestKeptAside().has_value();
    int removed = removeStrayTemporaries(folder_, 0);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(folder_), error)) {
        const std::string name = utf8FromPath(entry.path().filename());
        constexpr std::string_view kEarlierTemporary = ".draft.json-";
        if (name.starts_with(kEarlierTemporary) && name.size() == kEarlierTemporary.size() + 6 &&
            entry.is_regular_file(error) && std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

// Not under the lock: a read that never ends (a hung file system) must not
// hold up the keeps that follow.
DraftStore::Loaded DraftStore::load() {
    Read read = readDraft(path_);
    nlohmann::json draft;
    if (!read.missing && !read.problem) {
        read.problem = parseDraft(read.text, draft);
    }
    const bool unexported = !read.missing && !read.problem &&
                            !draft.at(contracts::draftRecordsMember).empty() &&
                            !draft.at(contracts::draftExportedMember).get<bool>();
    if (!unexported && (read.missing || !read.problem)) {
        if (auto aside = loadKeptAside()) {
            return std::move(*aside);
        }
    }
    if (read.missing) {
        return {"null", std::nullopt};
    }
    if (!read.problem) {
        std::string text = draftText(draft);
        text.pop_back();  // the file's final line break
        return {std::move(text), std::nullopt};
    }
    std::lock_guard lock(mutex_);
    // A keep may have put a new draft in place meanwhile; only what was read goes.
    const auto now = identityOf(path_);
    if (now && read.identity && *now != *read.identity) {
        return {"null", "the draft could not be read (" + *read.problem + ")"};
    }
    return {"null", setAside(*read.problem)};
}

std::optional<DraftStore::Loaded> DraftStore::loadKeptAside() {
    std::lock_guard lock(mutex_);
    const auto aside = newestKeptAside();
    if (!aside) {
        return std::nullopt;
    }
    Read read = readDraft(*aside);
    nlohmann::json draft;
    if (read.problem || parseDraft(read.text, draft)) {
        return std::nullopt;  // kept as it is, for whoever looks
    }
    offered_ = aside;
    std::string text = draftText(draft);
    text.pop_back();
    return Loaded{std::move(text), std::nullopt};
}

std::string DraftStore::setAside(const std::string& reason) {
    const std::string failure = "the draft could not be read (" + reason + ")";
    const auto moved = moveAside("corrupt");
    if (moved.ok()) {
        return failure + " and was set aside as " + moved.value();
    }
    return failure + " and could not be set aside: " + path_ + ": " + describe(moved.problem());
}

Result<std::string> DraftStore::moveAside(std::string_view kind) {
    const std::string stamped = path_ + "." + std::string(kind) + "-" + fileTimeStamp(clock_());
    for (int n = 0;; ++n) {
        std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        // Never over an earlier one: each holds scores someone may want back.
        const auto renamed = renameNoReplace(path_, aside);
        if (renamed.ok()) {
            return aside;
        }
        if (renamed.problem().kind != FileProblem::Kind::AlreadyThere) {
            return renamed.problem();
        }
    }
}

}  // namespace markhaven::services
