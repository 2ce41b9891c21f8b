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
#include "storage/class_list_file.hpp"
#include "storage/draft_file.hpp"
#include "storage/platform_files.hpp"
#include "storage/time_stamp.hpp"
#include "storage/utf8_path.hpp"

namespace markhaven::services {
namespace {

struct AsideName {
    storage::BookProblem::Kind kind;
    std::string_view aside;
};

// The name each kind of book file that cannot be opened is set aside under.
constexpr std::array kAsideNames = {
    AsideName{storage::BookProblem::Kind::NotAFile, "not-a-file"},
    AsideName{storage::BookProblem::Kind::NotABook, "corrupt"},
    AsideName{storage::BookProblem::Kind::Newer, "newer"},
    AsideName{storage::BookProblem::Kind::Locked, "locked"},
    AsideName{storage::BookProblem::Kind::ReadOnly, "read-only"},
    AsideName{storage::BookProblem::Kind::Other, "unusable"},
};

std::string_view asideNameFor(storage::BookProblem::Kind kind) {
    return std::ranges::find(kAsideNames, kind, &AsideName::kind)->aside;
}

std::string fileName(const std::string& path) {
    return storage::utf8FromPath(storage::pathFromUtf8(path).filename());
}

// A test named for the day: "1月4日", dated 2027-01-04.
storage::TestHeading headingForToday() {
    const std::tm local = storage::localTime(std::time(nullptr));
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
      path_(storage::pathIn(folder_, "markhaven.sqlite")),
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
    return storage::fileTimeStamp(clock_());
}

storage::Result<std::string> ProfileBook::setAside(std::string_view kind) {
    const std::string stamped = path_ + "." + std::string(kind) + "-" + stamp();
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        const auto renamed = storage::renameNoReplace(path_, aside);
        if (renamed.ok()) {
            // Its log goes with it: the book's last changes may be there.
            for (const char* part : {"-wal", "-shm"}) {
                static_cast<void>(storage::renameNoReplace(path_ + part, aside + part));
            }
            return aside;
        }
        if (renamed.problem().kind != storage::FileProblem::Kind::AlreadyThere) {
            return renamed.problem();
        }
    }
}

BookNotice& ProfileBook::noticeToTell() {
    if (!notice_) {
        notice_.emplace();
    }
    return *notice_;
}

void ProfileBook::openFile() {
    try {
        book_ = bookOver(storage::openBookFile(path_));
        return;
    } catch (const storage::BookError& error) {
        BookNotice& notice = noticeToTell();
        notice.unopened = error.problem().kind;
        const auto aside = setAside(asideNameFor(error.problem().kind));
        if (!aside.ok()) {
            notKept_ = NotKept{NotKept::Reason::BookUnopened, error.problem().detail, std::nullopt};
            book_ = bookOver(storage::openBookInMemory());
            return;
        }
        notice.setAsideAs = fileName(aside.value());
    }
    try {
        book_ = bookOver(storage::openBookFile(path_));
    } catch (const storage::BookError& error) {
        notice_->freshUnopened = true;
        notKept_ = NotKept{NotKept::Reason::BookUnopened, error.problem().detail, std::nullopt};
        book_ = bookOver(storage::openBookInMemory());
    }
}

void ProfileBook::open() {
    if (profileProblem_) {
        notKept_ = NotKept{NotKept::Reason::ProfileUnusable, *profileProblem_, std::nullopt};
        book_ = bookOver(storage::openBookInMemory());
    } else if (const auto made = storage::makeProfileFolder(folder_); !made.ok()) {
        notKept_ = NotKept{NotKept::Reason::FolderNotMade, folder_, made.problem()};
        book_ = bookOver(storage::openBookInMemory());
    } else {
        openFile();
    }
    try {
        importOldFiles();
    } catch (const storage::BookError& error) {
        noticeToTell().importFailed = error.problem().detail;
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
    const std::string draftPath = storage::pathIn(folder_, "draft.json");
    const auto draft = storage::readDraftFile(draftPath);
    if (!draft.ok()) {
        unreadable.push_back(draftPath);
    } else if (!draft.value().is_null()) {
        // Change 0: before any of the page's.
        book.keep(0, scoresOfDraft(draft.value()));
        taken.push_back(draftPath);
    }
    std::vector<std::string> replaced;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(storage::pathFromUtf8(folder_), error)) {
        const std::string name = storage::utf8FromPath(entry.path().filename());
        if (name.starts_with("draft.json.replaced-")) {
            replaced.push_back(storage::pathIn(folder_, name));
        }
    }
    std::ranges::sort(replaced);
    for (const std::string& copy : replaced) {
        const auto kept = storage::readDraftFile(copy);
        if (kept.ok() && !kept.value().is_null()) {
            book.keepVersion(scoresOfDraft(kept.value()), storage::kReplacedReason, true);
            taken.push_back(copy);
        } else {
            unreadable.push_back(copy);
        }
    }
    const std::string listPath = storage::pathIn(folder_, "class-list.json");
    const auto list = storage::readClassListFile(listPath);
    if (!list.ok()) {
        unreadable.push_back(listPath);
    } else if (!list.value().is_null()) {
        book.keepClassRoll(0, classRollOf(list.value()));
        taken.push_back(listPath);
    }
    if (notKept_) {
        return;  // a book in memory: the files stay for the next start
    }
    book.keepSetting(kImportedSetting, stamp());
    for (const std::string& file : taken) {
        // A file left under its old name is taken in once only all the same:
        // the book notes the import.
        static_cast<void>(storage::renameNoReplace(file, file + ".imported-" + stamp()));
    }
    for (const std::string& file : unreadable) {
        noticeToTell().unreadable.push_back(fileName(file));
    }
}

storage::Result<std::string> ProfileBook::keepCopy(std::string_view kind) {
    const std::string image = book().image();
    const std::string stamped = path_ + "." + std::string(kind) + "-" + stamp();
    for (int n = 0;; ++n) {
        const std::string aside = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::symlink_status(storage::pathFromUtf8(aside), error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        if (const auto kept = storage::replaceWhole(aside, image); !kept.ok()) {
            return kept.problem();
        }
        return aside;
    }
}

std::optional<BookNotice> ProfileBook::takeNotice() {
    book();
    const std::lock_guard lock(mutex_);
    return std::exchange(notice_, std::nullopt);
}

std::optional<NotKept> ProfileBook::notKept() {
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
