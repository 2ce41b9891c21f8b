#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/background.hpp"
#include "protocol/binder.hpp"
#include "protocol/read_queue.hpp"
#include "protocol/responder.hpp"
#include "services/draft_status.hpp"
#include "services/open_dialog.hpp"
#include "services/print_dialog.hpp"
#include "services/profile_book.hpp"
#include "services/read_sessions.hpp"
#include "services/save_dialog.hpp"
#include "services/write_sessions.hpp"
#include "storage/recovered_copies.hpp"
#include "storage/write_scope.hpp"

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
    PrintDialog& printDialog;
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
// `services`; the program and the tests bind through this alone. Each module
// of requests in a file of its own has its bind function there, which this
// calls; a new request is bound beside its module's others.
void bindCommands(Binder& binder, Services& services);

// A command: reads its arguments, works on `services`, answers through `responder`.
using Command = std::function<void(Services& services, nlohmann::json args, Responder& responder)>;

// Binds each command of `module` to its handler, handed `services`.
void bindModule(Binder& binder, Services& services, std::string_view module,
                std::initializer_list<std::pair<std::string_view, Command>> commands);

// The draft's requests (draft_commands.cpp): the score page's list of the
// current test, kept, changed, loaded, discarded and set aside. None takes a
// path: the draft lives in the term book.
void bindDraftCommands(Binder& binder, Services& services);

// The term book's own requests (book_commands.cpp): its tests, a new one, the
// one shown, its heading and its versions.
void bindBookCommands(Binder& binder, Services& services);
// The whole book's backup to a path from the save dialog, its restore from
// one from the open dialog, the restore's undo, and when the last backup was
// made (book_backup_commands.cpp); bindBookCommands binds them with the book's others.
void bindBookBackupCommands(Binder& binder, Services& services);

}  // namespace markhaven::services
