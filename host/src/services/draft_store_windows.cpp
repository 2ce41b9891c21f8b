#include <windows.h>

#include <cstdio>
#include <filesystem>

#include "services/draft.hpp"
#include "services/draft_store.hpp"
#include "services/file_system_windows.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {
namespace {

// Far beyond any class's draft; a file larger is not one.
constexpr std::size_t kLargestDraft = 64 * 1024 * 1024;

// Where a keep writes before the draft takes its place.
std::string temporaryIn(const std::string& folder) {
    return folder + "\\.draft.json.new";
}

std::string timeStamp(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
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
    if (const DWORD error = makeFolder(pathFromUtf8(folder_))) {
        return failure(error);
    }
    if (const DWORD error =
            replaceWithText(pathFromUtf8(path_), pathFromUtf8(temporaryIn(folder_)), text)) {
        return failure(error);
    }
    return std::nullopt;
}

std::optional<std::string> DraftStore::discard(std::uint64_t change) {
    std::lock_guard lock(mutex_);
    if (superseded(change)) {
        return std::nullopt;
    }
    if (!DeleteFileW(pathFromUtf8(path_).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        return "the draft could not be removed: " + path_ + ": " +
               windowsSystemText(GetLastError());
    }
    return std::nullopt;
}

// The one temporary a keep makes, which a kill in the middle may leave.
int DraftStore::removeStrayFiles() {
    std::lock_guard lock(mutex_);
    return DeleteFileW(pathFromUtf8(temporaryIn(folder_)).c_str()) ? 1 : 0;
}

DraftStore::Loaded DraftStore::load() {
    std::lock_guard lock(mutex_);
    std::string bytes;
    if (const DWORD error = readWhole(pathFromUtf8(path_), bytes, kLargestDraft)) {
        if (isMissing(error)) {
            return {nullptr, std::nullopt};
        }
        return {nullptr, setAside(windowsSystemText(error))};
    }
    nlohmann::json draft = nlohmann::json::parse(bytes, nullptr, false);
    std::optional<std::string> problem;
    if (bytes.empty()) {
        problem = "the file is empty";
    } else if (draft.is_discarded()) {
        problem = "it is not valid JSON";
    } else {
        problem = draftProblem(draft);
    }
    if (problem) {
        return {nullptr, setAside(*problem)};
    }
    return {std::move(draft), std::nullopt};
}

std::string DraftStore::setAside(const std::string& reason) {
    const std::string failure = "the draft could not be read (" + reason + ")";
    const std::string stamped = path_ + ".corrupt-" + timeStamp(clock_());
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        // Never over an earlier one: each holds scores someone may want back.
        if (MoveFileExW(pathFromUtf8(path_).c_str(), pathFromUtf8(aside).c_str(),
                        MOVEFILE_WRITE_THROUGH)) {
            return failure + " and was set aside as " + aside;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            return failure + " and could not be set aside: " + path_ + ": " +
                   windowsSystemText(error);
        }
    }
}

}  // namespace markhaven::services
