#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "services/background.hpp"
#include "services/binder.hpp"
#include "services/draft_status.hpp"
#include "services/open_dialog.hpp"
#include "services/profile_book.hpp"
#include "services/read_queue.hpp"
#include "services/read_sessions.hpp"
#include "services/recovered_copies.hpp"
#include "services/responder.hpp"
#include "services/save_dialog.hpp"
#include "services/write_scope.hpp"
#include "services/write_sessions.hpp"

namespace markhaven::services {

// What the commands work on; the application owns them for the life of the window.
// File work goes to `background`, never onto the window's thread.
struct Services {
    WriteScope& scope;
    SaveDialog& saveDialog;
    Background& background;
    // File reads, a few at a time.
    ReadQueue& reads;
    OpenDialog& openDialog;
    // The term book: every test, the draft's requests serving the current one.
    ProfileBook& book;
    DraftStatus& draftStatus;
    // Whether a save or open dialog is shown. One at a time: a second would
    // stack another window on the teacher's screen while the first waits.
    // Shared with the dialog's callback, which may outlive the services.
    std::shared_ptr<bool> dialogShown = std::make_shared<bool>(false);
    // Where a file written in place has its old bytes kept meanwhile; none when empty.
    std::string journalFolder = {};
    // What the start's mending kept aside, told to the page with the draft's load.
    std::shared_ptr<RecoveredCopies> recovered = std::make_shared<RecoveredCopies>();
    // Files the page sends a chunk at a time.
    std::shared_ptr<WriteSessions> writeSessions = std::make_shared<WriteSessions>();
    // Files the page reads a chunk at a time.
    std::shared_ptr<ReadSessions> readSessions = std::make_shared<ReadSessions>();
};

// Binds every request the pages may make to its command, working on
// `services`: the one list of them. A new command is written beside the
// others and bound here.
void bindCommands(Binder& binder, Services& services);

// Each command reads its arguments first and throws BadRequest when they do
// not fit; only then does it act, and it answers through the responder, now or
// after the user has finished with the dialog.
void saveDialogCommand(Services& services, const nlohmann::json& args, Responder& responder);
void writeFileCommand(Services& services, const nlohmann::json& args, Responder& responder);
void openDialogCommand(Services& services, const nlohmann::json& args, Responder& responder);
// A larger file than one request carries: begun with its path and size, sent
// in chunks of base64 from where the bytes so far end, written once finished.
void beginWriteCommand(Services& services, const nlohmann::json& args, Responder& responder);
void writeChunkCommand(Services& services, const nlohmann::json& args, Responder& responder);
void finishWriteCommand(Services& services, const nlohmann::json& args, Responder& responder);
// A file read for the page: begun with its path, which answers { read, size },
// the whole file read on a worker; then answered a chunk of base64 at a time
// from where the chunks so far end, in order, the session ending after the last.
void beginReadCommand(Services& services, const nlohmann::json& args, Responder& responder);
void readChunkCommand(Services& services, const nlohmann::json& args, Responder& responder);

// The draft's requests (draft_commands.cpp). None takes a path: the draft has
// one place, in the profile folder.
void keepDraftCommand(Services& services, nlohmann::json args, Responder& responder);
void changeDraftCommand(Services& services, nlohmann::json args, Responder& responder);
void loadDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);
void discardDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);
void setAsideDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);

// The term book's own requests (book_commands.cpp): its tests, a new one, the
// one shown, its heading and its versions.
void bindBookCommands(Binder& binder, Services& services);
// The whole book's backup to a path from the save dialog, its restore from
// one from the open dialog, the restore's undo, and when the last backup was
// made (book_backup_commands.cpp); bound with the book's others.
void bookBackupCommand(Services& services, const nlohmann::json& args, Responder& responder);
void bookRestoreCommand(Services& services, const nlohmann::json& args, Responder& responder);
void bookUndoRestoreCommand(Services& services, const nlohmann::json& args, Responder& responder);
void bookBackupStateCommand(Services& services, const nlohmann::json& args, Responder& responder);

}  // namespace markhaven::services
