#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_description.hpp"
#include "pages/page_store.hpp"
#include "protocol/background.hpp"
#include "protocol/binder.hpp"
#include "services/open_dialog.hpp"
#include "services/print_dialog.hpp"
#include "services/save_dialog.hpp"

namespace markhaven::shell {

// Whether a WebDriver client may take over the web view. Only the test build
// of the program allows it.
enum class Automation { Refused, Allowed };

// Whether closing the window must first ask about unexported scores, given
// how many the page counts (nothing when it did not answer: no score page, or
// a web process that crashed or hangs).
using CloseQuestion = std::function<bool(std::optional<double> pageUnexported)>;

// What the user dropped on the window.
struct Drop {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};
// Called before the page hears of the dropped files.
using FilesDropped = std::function<void(const Drop& drop)>;

// What the platform offers the application for the life of the window. The
// application binds the page requests it serves; the shell carries them and
// owns nothing of what they work on.
class Shell : public services::Binder {
  public:
    // Requests naming `module` and `command` go to `handler`, on the window's thread.
    void bind(std::string_view module, std::string_view command,
              services::Handler handler) override = 0;
    // Without a question the window closes at once.
    virtual void onCloseRequest(CloseQuestion question) = 0;
    virtual void onFilesDropped(FilesDropped callback) = 0;

    // The system's dialogs, modal to the window.
    virtual services::SaveDialog& saveDialog() = 0;
    virtual services::OpenDialog& openDialog() = 0;
    // The web view's print operation with its dialog.
    virtual services::PrintDialog& printDialog() = 0;
    // Runs work away from the window's thread, and what follows on it.
    virtual services::Background& background() = 0;
    // The folder the program keeps its files in, the user's alone, and why it
    // cannot keep them there when it cannot (the program runs all the same).
    virtual const std::string& profileFolder() const = 0;
    virtual const std::optional<std::string>& profileProblem() const = 0;

  protected:
    ~Shell() = default;
};

// Called once the window exists and before its first page loads.
using Setup = std::function<void(Shell& shell)>;

// Opens the described window on the local origin, which the store answers,
// lets `setup` wire the application to it, and runs until the window is
// closed. Gives the process's exit status: 0, or 101 after a failed start,
// reported in one line on `std::cerr`.
int run(const app::AppDescription& description, pages::PageStore store, Automation automation,
        const Setup& setup);

}  // namespace markhaven::shell
