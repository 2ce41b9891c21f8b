#include "services/profile_book.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "contracts/page_contracts.hpp"
#include "services/book_answers.hpp"
#include "services/class_list_commands.hpp"
#include "storage/book_file.hpp"
#include "storage/class_list_store.hpp"
#include "storage/draft_store.hpp"
#include "storage/platform_files.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

using storage::BookProblem;

struct ProblemWords {
    BookProblem::Kind kind;
    std::string_view aside;
    std::string_view words;
};

// What the teacher is told of each kind of book file that cannot be opened,
// and the name the file is set aside under.
constexpr std::array kProblemWords = {
    ProblemWords{BookProblem::Kind::NotAFile, "not-a-file",
                 "成绩册的位置上不是普通文件，或文件大得不像成绩册"},
    ProblemWords{BookProblem::Kind::NotABook, "corrupt", "成绩册文件已损坏，或不是成绩册"},
    ProblemWords{BookProblem::Kind::Newer, "newer",
                 "成绩册由更新版本的 Markhaven 写成，这一版打不开"},
    ProblemWords{BookProblem::Kind::Locked, "locked", "成绩册正被另一个程序占用"},
    ProblemWords{BookProblem::Kind::ReadOnly, "read-only", "成绩册文件不能写入"},
    ProblemWords{BookProblem::Kind::Other, "unusable", "成绩册打不开"},
};

const ProblemWords& wordsFor(BookProblem::Kind kind) {
    return *std::ranges::find(kProblemWords, kind, &ProblemWords::kind);
}

std::string fileName(const std::string& path) {
    return utf8FromPath(pathFromUtf8(path).filename());
}

// A test named for the day: "1月4日", dated 2027-01-04.
storage::TestHeading headingForToday() {
    const std::tm local = localTime(std::time(nullptr));
    return {"", std::to_string(local.tm_mon + 1) + "月" + std::to_string(local.tm_mday) + "日",
            std::to_string(local.tm_year + 1900) + "-" + (local.tm_mon < 9 ? "0" : "") +
                std::to_string(local.tm_mon + 1) + "-" + (local.tm_mday < 10 ? "0" : "") +
                std::to_string(local.tm_mday),
            std::nullopt, std::nullopt};
}

std::unique_ptr<storage::TermBook> bookOver(storage::Database database) {
    return std::make_unique<storage::TermBook>(std::move(database), millisecondsNow,
                                               headingForToday);
}

constexpr std::string_view kImportedSetting = "imported-old-files";

}  // namespace

double millisecondsNow() {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

ProfileBook::ProfileBook(std::string folder, std::optional<std::string> profileProblem, Clock clock)
    : folder_(std::move(folder)),
      path_(pathIn(folder_, "markhaven.sqlite")),
      profileProblem_(std::move(profileProblem)),
      clock_(std::move(clock)) {}

storage::TermBook& ProfileBook::book() {
    if (auto* opened = opened_.load()) {
        return *opened;
    }
    const std::lock_guard lock(mutex_);
    if (!book_) {
        open();
        opened_ = book_.get();
    }
    return *book_;
}

std::string ProfileBook::stamp() const {
    return fileTimeStamp(clock_());
}

std::optional<std::string> ProfileBook::setAside(const std::string& kind) {
    const std::string stamped = path_ + "." + kind + "-" + stamp();
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        const auto renamed = renameNoReplace(path_, aside);
        if (renamed.ok()) {
            // Its log goes with it: the book's last changes may be there.
            for (const char* part : {"-wal", "-shm"}) {
                static_cast<void>(renameNoReplace(path_ + part, aside + part));
            }
            return aside;
        }
        if (renamed.problem().kind != FileProblem::Kind::AlreadyThere) {
            return std::nullopt;
        }
    }
}

void ProfileBook::openFile() {
    try {
        book_ = bookOver(storage::openBookFile(path_));
        return;
    } catch (const storage::BookError& error) {
        const ProblemWords& words = wordsFor(error.problem().kind);
        const auto aside = setAside(std::string(words.aside));
        if (!aside) {
            notice_ = std::string(words.words) + "。它留在原处没有改动；这次录入的成绩不会保存。";
            notKept_ = "the book could not be opened: " + error.problem().detail;
            book_ = bookOver(storage::openBookInMemory());
            return;
        }
        notice_ = std::string(words.words) + "。它已原样另存为 " + fileName(*aside) +
                  "，现在使用一本新的成绩册。";
    }
    try {
        book_ = bookOver(storage::openBookFile(path_));
    } catch (const storage::BookError& error) {
        notice_ = *notice_ + "新的成绩册也打不开，这次录入的成绩不会保存。";
        notKept_ = "the book could not be opened: " + error.problem().detail;
        book_ = bookOver(storage::openBookInMemory());
    }
}

void ProfileBook::open() {
    if (profileProblem_) {
        notKept_ = profileProblem_;
        book_ = bookOver(storage::openBookInMemory());
    } else if (const auto made = makeProfileFolder(folder_); !made.ok()) {
        notKept_ = "the book could not be kept: " + folder_ + ": " + describe(made.problem());
        book_ = bookOver(storage::openBookInMemory());
    } else {
        openFile();
    }
    try {
        importOldFiles();
    } catch (const storage::BookError& error) {
        notice_ = notice_.value_or("") + "旧的草稿没能转入成绩册（" + error.problem().detail +
                  "），原文件留在原处。";
    }
}

// Once per book: the newest copy set aside is offered first, as the old
// program offered it. Each file is renamed only once the book holds it.
void ProfileBook::importOldFiles() {
    storage::TermBook& book = *book_;
    if (book.setting(kImportedSetting)) {
        return;
    }
    std::vector<std::string> taken;
    std::vector<std::string> unreadable;
    const std::string draftPath = pathIn(folder_, "draft.json");
    const auto draft = readDraftFile(draftPath);
    if (const auto* found = std::get_if<nlohmann::json>(&draft); found && !found->is_null()) {
        // Change 0: before any of the page's.
        book.keep(0, scoresOfDraft(*found));
        taken.push_back(draftPath);
    } else if (std::holds_alternative<std::string>(draft)) {
        unreadable.push_back(draftPath);
    }
    std::vector<std::string> replaced;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(folder_), error)) {
        const std::string name = utf8FromPath(entry.path().filename());
        if (name.starts_with("draft.json.replaced-")) {
            replaced.push_back(pathIn(folder_, name));
        }
    }
    std::ranges::sort(replaced);
    for (const std::string& copy : replaced) {
        const auto kept = readDraftFile(copy);
        if (const auto* found = std::get_if<nlohmann::json>(&kept); found && !found->is_null()) {
            book.keepVersion(scoresOfDraft(*found), storage::kReplacedReason, true);
            taken.push_back(copy);
        } else {
            unreadable.push_back(copy);
        }
    }
    ClassListStore lists(folder_);
    const ClassListStore::Loaded list = lists.load();
    if (!list.failure && !list.list.is_null()) {
        const storage::ClassRoll roll = classRollOf(list.list);
        book.keepClassRoll(0, roll);
        taken.push_back(lists.path());
    } else if (list.failure) {
        unreadable.push_back(lists.path());
    }
    if (notKept_) {
        return;  // a book in memory: the files stay for the next start
    }
    book.keepSetting(kImportedSetting, stamp());
    for (const std::string& file : taken) {
        // A file left under its old name is taken in once only all the same:
        // the book notes the import.
        static_cast<void>(renameNoReplace(file, file + ".imported-" + stamp()));
    }
    if (!unreadable.empty()) {
        std::string names;
        for (const std::string& file : unreadable) {
            names += (names.empty() ? "" : "、") + fileName(file);
        }
        notice_ = notice_.value_or("") + "旧的草稿文件 " + names +
                  " 读不出来，没有转入成绩册，留在原处。";
    }
}

std::variant<std::string, FileProblem> ProfileBook::keepCopy(std::string_view kind) {
    const std::string image = book().image();
    const std::string stamped = path_ + "." + std::string(kind) + "-" + stamp();
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::symlink_status(pathFromUtf8(aside), error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        if (const auto kept = replaceWhole(aside, image); !kept.ok()) {
            return kept.problem();
        }
        return aside;
    }
}

std::optional<std::string> ProfileBook::takeNotice() {
    book();
    const std::lock_guard lock(mutex_);
    return std::exchange(notice_, std::nullopt);
}

std::optional<std::string> ProfileBook::notKept() {
    book();
    const std::lock_guard lock(mutex_);
    return notKept_;
}

bool ProfileBook::holdsKeptAside() const {
    const auto* opened = opened_.load();
    return opened != nullptr && opened->holdsKeptAside();
}

bool ProfileBook::unexported() const {
    const auto* opened = opened_.load();
    return opened != nullptr && opened->unexported();
}

}  // namespace markhaven::services
