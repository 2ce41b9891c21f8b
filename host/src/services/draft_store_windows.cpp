#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "services/draft.hpp"
#include "services/draft_store.hpp"
#include "services/file_identity.hpp"
#include "services/file_system_windows.hpp"
#include "services/page_contracts.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {
namespace {

// Larger than any class's draft: a bigger file is not one the page kept.
constexpr std::size_t kLargestDraft = std::size_t{16} * 1024 * 1024;

// Deeper than any draft the page keeps (three levels); writing a value out
// goes one call deeper per level, so a deeper one is refused when read.
constexpr int kDeepestNesting = 32;

constexpr std::string_view kKeptAsideKind = "replaced";

struct Read {
    std::string text;
    // Whose bytes these are, so that only that file is set aside.
    std::optional<FileIdentity> identity;
    std::optional<std::string> problem;
    bool missing = false;
};

// Reads no more than a draft's worth, and nothing but a file on disk.
Read readDraft(const std::string& path) {
    Read read;
    FileIdentity identity{};
    const DWORD error = readWhole(pathFromUtf8(path), read.text, kLargestDraft, &identity);
    if (error == ERROR_SUCCESS || error == ERROR_FILE_TOO_LARGE) {
        read.identity = identity;
    }
    if (isMissing(error)) {
        read.missing = true;
        read.problem = windowsSystemText(error);
    } else if (error == ERROR_FILE_TOO_LARGE) {
        read.problem = "it is larger than 16 MiB";
    } else if (error == ERROR_INVALID_FUNCTION) {
        read.problem = "it is not a regular file";
    } else if (error != ERROR_SUCCESS) {
        read.problem = windowsSystemText(error);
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

std::string timeStamp(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// Renames `from` to `to`, never over a file already there. Answers 0 or the error.
DWORD moveNoReplace(const std::string& from, const std::string& to) {
    if (MoveFileExW(pathFromUtf8(from).c_str(), pathFromUtf8(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return ERROR_SUCCESS;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error;
}

// Where a keep writes before the draft takes its place.
std::string temporaryIn(const std::string& folder) {
    return folder + "\\.draft.json.new";
}

}  // namespace

DraftStore::DraftStore(std::string folder, Clock clock)
    : folder_(std::move(folder)), path_(folder_ + "\\draft.json"), clock_(std::move(clock)) {}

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
    const auto failure = [this](DWORD error) {
        return "the draft could not be kept: " + path_ + ": " + windowsSystemText(error);
    };
    // A draft the next load would refuse is not written over one it would take.
    if (text.size() > kLargestDraft) {
        return "the draft could not be kept: " + path_ + ": it is larger than 16 MiB";
    }
    if (const DWORD error = makeFolder(pathFromUtf8(folder_))) {
        return failure(error);
    }
    if (const DWORD error =
            replaceWithText(pathFromUtf8(path_), pathFromUtf8(temporaryIn(folder_)), text)) {
        return failure(error);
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
        const std::string stamped = path_ + ".corrupt-" + timeStamp(clock_());
        if (const DWORD error = moveNoReplace(offered, stamped)) {
            return "the draft could not be kept aside: " + offered + ": " +
                   windowsSystemText(error);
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
    const auto moved = moveAside(kKeptAsideKind);
    if (const int* error = std::get_if<int>(&moved)) {
        return "the draft could not be kept aside: " + path_ + ": " +
               windowsSystemText(static_cast<DWORD>(*error));
    }
    keptAside_ = true;
    return std::nullopt;
}

std::optional<std::string> DraftStore::discard(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (!DeleteFileW(pathFromUtf8(path_).c_str()) && !isMissing(GetLastError())) {
        return "the draft could not be removed: " + path_ + ": " +
               windowsSystemText(GetLastError());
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
    return newest ? std::optional(folder_ + "\\" + *newest) : std::nullopt;
}

void DraftStore::forgetOffered() {
    if (offered_) {
        DeleteFileW(pathFromUtf8(*offered_).c_str());
        offered_.reset();
        keptAside_ = newestKeptAside().has_value();
    }
}

// Notes a draft kept aside, and removes the one temporary a keep makes, which
// a kill in the middle may leave.
int DraftStore::removeStrayFiles() {
    std::lock_guard lock(mutex_);
    keptAside_ = newestKeptAside().has_value();
    return DeleteFileW(pathFromUtf8(temporaryIn(folder_)).c_str()) ? 1 : 0;
}

// Not under the lock: a read that never ends (a hung network share) must not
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
    if (const auto* aside = std::get_if<std::string>(&moved)) {
        return failure + " and was set aside as " + *aside;
    }
    return failure + " and could not be set aside: " + path_ + ": " +
           windowsSystemText(static_cast<DWORD>(std::get<int>(moved)));
}

std::variant<std::string, int> DraftStore::moveAside(std::string_view kind) {
    const std::string stamped = path_ + "." + std::string(kind) + "-" + timeStamp(clock_());
    for (int n = 0;; ++n) {
        std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        // Never over an earlier one: each holds scores someone may want back.
        const DWORD error = moveNoReplace(path_, aside);
        if (error == ERROR_SUCCESS) {
            return aside;
        }
        if (error != ERROR_ALREADY_EXISTS) {
            return static_cast<int>(error);
        }
    }
}

}  // namespace markhaven::services
