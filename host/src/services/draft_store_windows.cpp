#include <windows.h>

#include <cstdio>
#include <filesystem>

#include "services/draft.hpp"
#include "services/draft_store.hpp"
#include "services/system_text_windows.hpp"
#include "services/utf8_path.hpp"

namespace markhaven::services {
namespace {

namespace fs = std::filesystem;

// The profile folder sits in the user's own %LOCALAPPDATA%, which other users
// cannot read, so the draft needs no permissions of its own.
DWORD makeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(pathFromUtf8(folder), error);
    return error ? ERROR_PATH_NOT_FOUND : ERROR_SUCCESS;
}

DWORD readAll(const fs::path& path, std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    char buffer[16384];
    DWORD error = ERROR_SUCCESS;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            error = GetLastError();
            break;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    CloseHandle(file);
    return error;
}

// Whole on disk before it takes the draft's name, with write-through so the
// rename is on disk too when the call returns.
DWORD writeThenReplace(const fs::path& temporary, const fs::path& path, const std::string& text) {
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    DWORD error = ERROR_SUCCESS;
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    CloseHandle(file);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error == ERROR_SUCCESS) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    } else {
        DeleteFileW(temporary.c_str());
    }
    return error;
}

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
    if (const DWORD error = makeFolder(folder_)) {
        return failure(error);
    }
    if (const DWORD error =
            writeThenReplace(pathFromUtf8(temporaryIn(folder_)), pathFromUtf8(path_), text)) {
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
    if (const DWORD error = readAll(pathFromUtf8(path_), bytes)) {
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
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
