#include "services/commands.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/class_list_commands.hpp"
#include "services/file_answers.hpp"
#include "services/kept_file_commands.hpp"
#include "services/print_command.hpp"
#include "storage/file_identity.hpp"
#include "storage/file_reader.hpp"
#include "storage/file_writer.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

// Refuses the whole request at the first bad extension, naming the character found: "txt:notes"
// fails on ":".
FileFilter readFilter(const json& filter) {
    if (!filter.is_object()) {
        throw BadRequest("argument filters must be a list of objects");
    }
    FileFilter fileFilter{readText(filter, "name"), readTexts(filter, "extensions")};
    for (const auto& extension : fileFilter.extensions) {
        // The default extension is added to the chosen path; a separator of
        // either system in it, or Windows' ":" of a file's hidden streams,
        // would lead the write somewhere the user never chose.
        for (const char refused : {'/', '\\', ':'}) {
            if (extension.find(refused) != std::string::npos) {
                throw BadRequest("argument extensions must not contain \"" +
                                 std::string(1, refused) + "\": " + extension);
            }
        }
    }
    return fileFilter;
}

// An absent or null `filters` gives an empty list, so the page may leave it out.
std::vector<FileFilter> readFilters(const json& options) {
    std::vector<FileFilter> filters;
    if (options.contains("filters") && !options["filters"].is_null()) {
        for (const json& filter : readArray(options, "filters")) {
            filters.push_back(readFilter(filter));
        }
    }
    return filters;
}

// A missing title becomes empty text, whereas a missing `defaultPath` stays absent so that the
// dialog can tell it from a given one.
SaveDialogOptions readSaveDialogOptions(const json& args) {
    const json& options = readObject(args, "options");
    return {readOptionalText(options, "title").value_or(""), readFilters(options),
            readOptionalText(options, "defaultPath")};
}

OpenDialogOptions readOpenDialogOptions(const json& args) {
    const json& options = readObject(args, "options");
    return {readOptionalText(options, "title").value_or(""), readFilters(options)};
}

// Marks a dialog as shown for as long as its answer is awaited: until the
// dialog's callback has run, or was dropped unanswered.
class ShownDialog {
  public:
    explicit ShownDialog(std::shared_ptr<bool> shown) : shown_(std::move(shown)) { *shown_ = true; }
    ~ShownDialog() { *shown_ = false; }
    // A copy would clear the flag when it was destroyed, while the dialog was still waiting;
    // sharing goes through a shared_ptr instead.
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

  private:
    std::shared_ptr<bool> shown_;
};

// Shows a save or open dialog and answers the path chosen in it, which the
// pages may then use, or null when the user cancelled.
template <typename Dialog, typename Options>
void showDialog(Services& services, Dialog& dialog, const Options& options,
                std::string_view dialogName, Access access, Responder& responder) {
    // This comes before the responder is moved, so the dispatcher can still answer the exception.
    // It also comes before the mark is made, whose destructor would otherwise clear the first
    // dialog's flag.
    if (*services.dialogShown) {
        throw BadRequest("a dialog is already open");
    }
    // Copies of the callback share this one mark, so the flag drops only when the last copy is
    // gone, whether it ran or not.
    auto shown = std::make_shared<ShownDialog>(services.dialogShown);
    // The dialog's callback must be copyable; the responder is not.
    auto waiting = std::make_shared<Responder>(std::move(responder));
    dialog.show(options, [&scope = services.scope, waiting, shown, access,
                          dialogName = std::string(dialogName)](auto chosen) {
        // The file's identity is taken at the moment of choosing, so the scope can later tell that
        // file from another put at the same path. The page gets the path only once the scope has
        // accepted it.
        if (!chosen) {
            waiting->succeed(nullptr);
        } else if (!scope.allowFile(*chosen, access, identityOf(*chosen))) {
            waiting->fail("the " + dialogName +
                          " dialog answered a path that is not absolute: " + *chosen);
        } else {
            waiting->succeed(*chosen);
        }
    });
}

// Runs file work on a worker thread (through `run`) and answers the page with
// its reply on the window's thread.
template <typename Run>
void answerFromBackground(Run run, Responder& responder, std::function<Reply()> work) {
    // The caller's responder is emptied here and must not be used after this call.
    auto waiting = std::make_shared<Responder>(std::move(responder));
    // `work` fills the reply and the second callback reads it without a lock, so `run` must finish
    // the first task before it starts the second.
    auto reply = std::make_shared<Reply>();
    run([work = std::move(work), reply] { *reply = work(); },
        [waiting, reply] {
            if (reply->succeeded) {
                waiting->succeedWithJson(std::move(reply->text));
            } else {
                waiting->fail(std::move(reply->text));
            }
        });
}

// The pages write to absolute paths only; no base folder is offered.
void refuseBaseFolder(const json& args) {
    // A `dir` of null counts as not given.
    const json* options = readOptionalObject(args, "options");
    if (options != nullptr && options->contains("dir") && !(*options)["dir"].is_null()) {
        throw BadRequest("base folders are not offered; write to an absolute path");
    }
}

// Writes `contents` to `path` once the scope grants it, on a worker thread.
void writeGranted(Services& services, const std::string& path, std::vector<std::uint8_t> contents,
                  Responder& responder) {
    auto grant = services.scope.permit(path, Access::Write);
    if (!grant) {
        responder.fail(WriteScope::refusal(path));
        return;
    }
    // The file written, which the grant then names.
    auto written = std::make_shared<std::optional<FileIdentity>>();
    const auto write = [&background = services.background, &scope = services.scope,
                        target = grant->path,
                        written](Background::Task work, Background::Task done) {
        background.run(std::move(work), [done = std::move(done), &scope, target, written] {
            if (*written) {
                scope.rebind(target, **written);
            }
            done();
        });
    };
    answerFromBackground(
        write, responder,
        [grant = std::move(*grant), contents = std::move(contents), path, written,
         journalFolder = services.journalFolder]() -> Reply {
            if (!grant.admits(identityOf(grant.path))) {
                return {false, fileProblemText(path, {FileProblem::Kind::NotTheChosenFile, 0})};
            }
            if (const auto written = writeFile(grant.path, contents, journalFolder);
                !written.ok()) {
                return {false, writeProblemText(path, written.problem())};
            }
            *written = identityOf(grant.path);
            return {true, "null"};
        });
}

// A write's or a read's number, as its begin answered it.
std::uint64_t readSessionNumber(const json& args, std::string_view name) {
    return readCount(args, name, std::numeric_limits<std::uint64_t>::max());
}

// Each command reads its arguments first and throws BadRequest when they do
// not fit; only then does it act, and it answers through the responder, now or
// after the user has finished with the dialog.
void saveDialogCommand(Services& services, const json& args, Responder& responder) {
    showDialog(services, services.saveDialog, readSaveDialogOptions(args), "save", Access::Write,
               responder);
}

void openDialogCommand(Services& services, const json& args, Responder& responder) {
    showDialog(services, services.openDialog, readOpenDialogOptions(args), "open", Access::Read,
               responder);
}

// A file of up to one chunk in one request; a larger one goes through
// beginWrite, writeChunk and finishWrite.
void writeFileCommand(Services& services, const json& args, Responder& responder) {
    const std::string path = readText(args, "path");
    std::vector<std::uint8_t> contents =
        readBase64Bytes(args, "contents", WriteSessions::kChunkBytes);
    refuseBaseFolder(args);
    writeGranted(services, path, std::move(contents), responder);
}

// A larger file than one request carries: begun with its path and size, sent
// in chunks of base64 from where the bytes so far end, written once finished.
// Answers the write's number, which its chunks and its finish name. The path
// is checked now, so that no bytes are sent for a write that would be refused,
// and again when the write is finished.
void beginWriteCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"path", "size"});
    const std::string path = readText(args, "path");
    const std::size_t size = readCount(args, "size", kLargestWrite);
    if (!services.scope.permit(path, Access::Write)) {
        responder.fail(WriteScope::refusal(path));
        return;
    }
    responder.succeed(services.writeSessions->begin(path, size, WriteSessions::Clock::now()));
}

void writeChunkCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"write", "at", "contents"});
    const std::uint64_t number = readSessionNumber(args, "write");
    const std::size_t at = readCount(args, "at", kLargestWrite);
    std::vector<std::uint8_t> chunk = readBase64Bytes(args, "contents", WriteSessions::kChunkBytes);
    const auto now = WriteSessions::Clock::now();
    services.writeSessions->dropIdle(now);
    services.writeSessions->add(number, at, std::move(chunk), now);
    responder.succeed(nullptr);
}

void finishWriteCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"write"});
    const std::uint64_t number = readSessionNumber(args, "write");
    services.writeSessions->dropIdle(WriteSessions::Clock::now());
    WriteSessions::Session finished = services.writeSessions->finish(number);
    writeGranted(services, finished.path, std::move(finished.bytes), responder);
}

// A file read for the page: begun with its path, which answers { read, size },
// then answered a chunk of base64 at a time from where the chunks so far end,
// in order, the session ending after the last.
// Reads the whole file on a worker, checked against its grant as any read,
// and opens a session that answers it a chunk at a time. An empty file opens
// none: { read: null, size: 0 }.
void beginReadCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"path"});
    const std::string path = readText(args, "path");
    auto grant = services.scope.permit(path, Access::Read);
    if (!grant) {
        responder.fail(WriteScope::refusal(path));
        return;
    }
    struct Read {
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> failure;
    };
    auto read = std::make_shared<Read>();
    auto waiting = std::make_shared<Responder>(std::move(responder));
    services.reads.run(
        [grant = std::move(*grant), path, read] {
            const auto expected = grant.bound ? grant.identity : std::nullopt;
            auto outcome = readFile(grant.path, expected);
            if (outcome.ok()) {
                read->bytes = std::move(outcome.value());
            } else {
                read->failure = fileProblemText(path, outcome.problem());
            }
        },
        [read, waiting, sessions = services.readSessions] {
            if (read->failure) {
                waiting->fail(std::move(*read->failure));
                return;
            }
            const std::size_t size = read->bytes.size();
            const json number =
                size == 0
                    ? json(nullptr)
                    : json(sessions->begin(std::move(read->bytes), ReadSessions::Clock::now()));
            waiting->succeed({{"read", number}, {"size", size}});
        });
}

void readChunkCommand(Services& services, const json& args, Responder& responder) {
    refuseArgumentsBeyond(args, {"read", "at"});
    const std::uint64_t number = readSessionNumber(args, "read");
    const std::size_t at = readCount(args, "at", kLargestFileRead);
    const auto now = ReadSessions::Clock::now();
    services.readSessions->dropIdle(now);
    responder.succeedWithJson(services.readSessions->next(number, at, now));
}

}  // namespace

void bindModule(Binder& binder, Services& services, std::string_view module,
                std::initializer_list<std::pair<std::string_view, Command>> commands) {
    for (const auto& command : commands) {
        binder.bind(module, command.first,
                    [&services, run = command.second](json args, Responder& responder) {
                        run(services, std::move(args), responder);
                    });
    }
}

void bindCommands(Binder& binder, Services& services) {
    bindModule(binder, services, contracts::dialogModule,
               {{contracts::saveDialogCommand, saveDialogCommand},
                {contracts::openDialogCommand, openDialogCommand}});
    bindModule(binder, services, contracts::fileModule,
               {{contracts::writeFileCommand, writeFileCommand},
                // A file larger than one request carries, a chunk at a time.
                {contracts::beginWriteCommand, beginWriteCommand},
                {contracts::writeChunkCommand, writeChunkCommand},
                {contracts::finishWriteCommand, finishWriteCommand},
                // A file read for the page, a chunk at a time.
                {contracts::beginReadCommand, beginReadCommand},
                {contracts::readChunkCommand, readChunkCommand}});
    bindDraftCommands(binder, services);
    bindBookCommands(binder, services);
    bindClassListCommands(binder, services.book, services.background);
    bindPrintCommand(binder, services.printDialog);
}

}  // namespace markhaven::services
