#pragma once

#include <optional>

#include "protocol/read_queue.hpp"
#include "services/commands.hpp"
#include "services/draft_status.hpp"
#include "services/profile_book.hpp"
#include "shell/shell.hpp"
#include "storage/write_scope.hpp"

namespace markhaven::application {

// Whether closing must ask first: the page's count of unexported scores
// decides, and a page that did not answer leaves it to what its last keep of
// the draft said; a draft kept aside at 替换 and not yet offered always asks.
bool askBeforeClosing(std::optional<double> pageUnexported, bool draftUnexported, bool keptAside);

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
    // Every test of every class, with its scores and the class's list, kept
    // on disk; and whether the page's scores were exported since.
    services::ProfileBook book_;
    services::DraftStatus draftStatus_;
    services::ReadQueue reads_;
    services::Services services_;
};

}  // namespace markhaven::application
