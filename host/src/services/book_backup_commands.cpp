#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/book_answers.hpp"
#include "services/commands.hpp"
#include "services/file_answers.hpp"
#include "services/kept_file_commands.hpp"
#include "storage/book_backup.hpp"
#include "storage/book_file.hpp"
#include "storage/file_identity.hpp"
#include "storage/file_reader.hpp"
#include "storage/platform_files.hpp"
#include "storage/utf8_path.hpp"

// The whole book's backup to a file the teacher chose, its restore from one
// (the book replaced kept aside in the profile folder) and the restore's undo.
namespace markhaven::services {
namespace {

using nlohmann::json;

// What the copies kept aside in the profile folder are called after.
constexpr std::string_view kBeforeRestore = "before-restore";
constexpr std::string_view kBeforeUndo = "before-undo";

struct ReadWords {
    storage::FileProblem::Kind kind;
    std::string_view words;
};

// The words of a file that is no book file, as the page's reads say them; any
// other problem is the system's message.
constexpr std::array kReadWords = {
    ReadWords{storage::FileProblem::Kind::NotRegular, "not a regular file"},
    ReadWords{storage::FileProblem::Kind::TooLarge, "the file is larger than 64 MiB"},
};

std::string readWordsFor(const storage::FileProblem& problem) {
    const auto* found = std::ranges::find(kReadWords, problem.kind, &ReadWords::kind);
    return found != kReadWords.end() ? std::string(found->words) : storage::describe(problem);
}

// The bytes of the book file at `source`: a regular file, no link, of at
// most a book's size, and the one `grant` admits. Failures name `shown`.
std::string readBookFile(const std::string& source, const std::string& shown,
                         const storage::Grant& grant) {
    const std::string named = "path: " + shown + ": ";
    std::error_code error;
    if (std::filesystem::is_symlink(
            std::filesystem::symlink_status(storage::pathFromUtf8(source), error))) {
        throw RefusedByBook{named + "not a regular file"};
    }
    storage::FileRead read = storage::readRegularFile(source, storage::kLargestBook);
    if (read.problem) {
        throw RefusedByBook{named + readWordsFor(*read.problem)};
    }
    if (!grant.admits(read.identity)) {
        throw RefusedByBook{
            fileProblemText(shown, {storage::FileProblem::Kind::NotTheChosenFile, 0})};
    }
    return std::move(read.bytes);
}

// Whether `target` is one of the book's own files (the book, its log, its
// index of the log), which a backup written there would replace under SQLite.
bool isBookFile(const std::string& target, const ProfileBook& profile) {
    const auto named = storage::identityOf(target);
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = profile.path() + part;
        if (target == file || (named && named == storage::identityOf(file))) {
            return true;
        }
    }
    return false;
}

storage::Database checkedCandidate(std::string bytes) {
    try {
        return storage::checkedBook(std::move(bytes));
    } catch (const storage::BackupRefused& refused) {
        throw RefusedByBook{refused.what()};
    }
}

// Keeps the book aside as `kind`, then brings `candidate` in its place.
json bringIn(ProfileBook& profile, std::uint64_t change, storage::Database& candidate,
             std::string_view kind, std::string& aside) {
    const auto kept = profile.keepCopy(kind);
    if (!kept.ok()) {
        throw RefusedByBook{"the book could not be kept aside: " + profile.path() + ": " +
                            storage::describe(kept.problem())};
    }
    aside = kept.value();
    const storage::BookTally tally = profile.book().replaceWith(change, candidate);
    return {{"classes", tally.classes},
            {"tests", tally.tests},
            {"aside", storage::utf8FromPath(storage::pathFromUtf8(aside).filename())}};
}

// The request's one argument, a path the page was granted for `use`; nothing,
// the refusal answered, when it was not.
std::optional<storage::Grant> grantedPath(Services& services, const json& args, storage::Access use,
                                          protocol::Responder& responder, std::string& path) {
    refuseArgumentsBeyond(args, {"path"});
    path = protocol::readText(args, "path");
    auto grant = services.scope.permit(path, use);
    if (!grant) {
        responder.fail(storage::WriteScope::refusal(path));
    }
    return grant;
}

void bookBackupCommand(Services& services, const json& args, protocol::Responder& responder) {
    std::string path;
    const auto grant = grantedPath(services, args, storage::Access::Write, responder, path);
    if (!grant) {
        return;
    }
    // The file written, which the grant then names.
    auto written = std::make_shared<std::optional<storage::FileIdentity>>();
    answerFromBook(
        services, responder,
        [grant = *grant, path, written](ProfileBook& profile) {
            if (isBookFile(grant.path, profile)) {
                throw RefusedByBook{"path: " + path + ": the term book's own file"};
            }
            if (!grant.admits(storage::identityOf(grant.path))) {
                throw RefusedByBook{
                    fileProblemText(path, {storage::FileProblem::Kind::NotTheChosenFile, 0})};
            }
            storage::TermBook& book = profile.book();
            const auto at = static_cast<std::int64_t>(millisecondsNow());
            const std::string image = book.image(static_cast<double>(at));
            if (const auto kept = storage::replaceWhole(grant.path, image); !kept.ok()) {
                throw RefusedByBook{"path: " + path + ": " + storage::describe(kept.problem())};
            }
            *written = storage::identityOf(grant.path);
            book.noteBackup(static_cast<double>(at));
            return json{{"at", at}, {"tests", book.tally().tests}, {"bytes", image.size()}};
        },
        [&scope = services.scope, target = grant->path, written] {
            if (*written) {
                scope.rebind(target, **written);
            }
        });
}

void bookRestoreCommand(Services& services, const json& args, protocol::Responder& responder) {
    std::string path;
    const auto grant = grantedPath(services, args, storage::Access::Read, responder, path);
    if (!grant) {
        return;
    }
    const std::uint64_t change = services.book.nextChange();
    answerFromBook(services, responder, [grant = *grant, path, change](ProfileBook& profile) {
        const auto turn = profile.restoreTurn();
        storage::Database candidate = checkedCandidate(readBookFile(grant.path, path, grant));
        std::string aside;
        json answer = bringIn(profile, change, candidate, kBeforeRestore, aside);
        profile.noteRestore(aside);
        return answer;
    });
}

void bookUndoRestoreCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {});
    const std::uint64_t change = services.book.nextChange();
    answerFromBook(services, responder, [change](ProfileBook& profile) {
        const auto turn = profile.restoreTurn();
        const auto restoredOver = profile.restoredOver();
        if (!restoredOver) {
            throw RefusedByBook{std::string(contracts::bookNoRestoreToUndoFailure)};
        }
        // The program's own copy: bound to no file the teacher chose.
        storage::Database candidate = checkedCandidate(readBookFile(
            *restoredOver, *restoredOver, storage::Grant{*restoredOver, false, std::nullopt}));
        std::string aside;
        json answer = bringIn(profile, change, candidate, kBeforeUndo, aside);
        profile.forgetRestore();
        return answer;
    });
}

void bookBackupStateCommand(Services& services, const json& args, protocol::Responder& responder) {
    refuseArgumentsBeyond(args, {});
    answerFromBook(services, responder, [](ProfileBook& profile) {
        storage::TermBook& book = profile.book();
        const auto at = book.lastBackupAt();
        const auto since = book.earliestChangeAfter(at);
        const auto time = [](std::optional<double> ms) {
            return ms ? json(static_cast<std::int64_t>(*ms)) : json(nullptr);
        };
        return json{{"lastBackupAt", time(at)},
                    {"unsavedSince", time(since)},
                    {"tests", book.tally().tests}};
    });
}

}  // namespace

void bindBookBackupCommands(protocol::Binder& binder, Services& services) {
    bindModule(binder, services, contracts::bookModule,
               {{contracts::bookBackupCommand, bookBackupCommand},
                {contracts::bookRestoreCommand, bookRestoreCommand},
                {contracts::bookUndoRestoreCommand, bookUndoRestoreCommand},
                {contracts::bookBackupStateCommand, bookBackupStateCommand}});
}

}  // namespace markhaven::services
