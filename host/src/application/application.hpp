#pragma once

#include <optional>

#include "services/class_list_store.hpp"
#include "services/commands.hpp"
#include "services/draft_status.hpp"
#include "services/draft_store.hpp"
#include "services/write_scope.hpp"
#include "shell/shell.hpp"

namespace markhaven::application {

// Whether closing must ask first: the page's count of unexported scores
// decides; a page that did not answer leaves it to what its last keep of the
// draft said.
bool askBeforeClosing(std::optional<double> pageUnexported, bool draftUnexported);

// The program's side of the window: the services the pages' requests work on,
// bound to the shell, the question asked before closing and the grants made
// by drops. Built by the shell's setup, it must outlive the shell's run.
class Application {
  public:
    explicit Application(shell::Shell& shell);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

  private:
    void filesDropped(const shell::Drop& drop);

    // What the pages may read and write, granted by the dialogs and by drops.
    services::WriteScope scope_;
    // The page's scores kept on disk, and whether they were exported since.
    services::DraftStore draftStore_;
    services::DraftStatus draftStatus_;
    // The class list the score page loaded, kept on disk between runs.
    services::ClassListStore classListStore_;
    services::Services services_;
};

}  // namespace markhaven::application
