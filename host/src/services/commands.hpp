#pragma once

#include <nlohmann/json.hpp>

#include "services/background.hpp"
#include "services/draft_status.hpp"
#include "services/draft_store.hpp"
#include "services/responder.hpp"
#include "services/save_dialog.hpp"
#include "services/write_scope.hpp"

namespace markhaven::services {

// What the commands work on; the shell owns them for the life of the window.
// File work goes to `background`, never onto the window's thread.
struct Services {
    WriteScope& scope;
    SaveDialog& saveDialog;
    Background& background;
    DraftStore& draftStore;
    DraftStatus& draftStatus;
};

// Each command reads its arguments first and throws BadRequest when they do
// not fit; only then does it act, and it answers through the responder, now or
// after the user has finished with the dialog.
void saveDialogCommand(Services& services, const nlohmann::json& args, Responder& responder);
void writeFileCommand(Services& services, const nlohmann::json& args, Responder& responder);

// The draft's requests (draft_commands.cpp). None takes a path: the draft has
// one place, in the profile folder.
void keepDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);
void loadDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);
void discardDraftCommand(Services& services, const nlohmann::json& args, Responder& responder);

}  // namespace markhaven::services
