#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/background.hpp"
#include "protocol/dispatcher.hpp"
#include "shell/closing.hpp"
#include "shell/shell.hpp"

namespace markhaven::shell {

// What every platform's session offers the application: the requests bound
// to one dispatcher, the close question and the drop callback it gives, the
// dialogs the platform makes, work off the window's thread and the profile.
class ShellSession : public Shell {
  public:
    ShellSession(std::string profileFolder, services::ThreadedBackground::Post post)
        : profileFolder_(std::move(profileFolder)),
          background_(std::move(post)),
          dispatcher_(background_) {}

    void bind(std::string_view module, std::string_view command,
              services::Handler handler) override {
        dispatcher_.bind(module, command, std::move(handler));
    }
    void onCloseRequest(CloseQuestion question) override {
        closing_.setQuestion(std::move(question));
    }
    void onFilesDropped(FilesDropped callback) override { filesDropped_ = std::move(callback); }
    services::SaveDialog& saveDialog() override { return *saveDialog_; }
    services::OpenDialog& openDialog() override { return *openDialog_; }
    services::PrintDialog& printDialog() override { return *printDialog_; }
    services::Background& background() override { return background_; }
    const std::string& profileFolder() const override { return profileFolder_; }
    const std::optional<std::string>& profileProblem() const override { return unusableProfile; }

    // Why the profile cannot keep the program's files, when it cannot.
    std::optional<std::string> unusableProfile;

  protected:
    ~ShellSession() = default;

    // The platform's dialogs, made with the window and before the setup.
    void offerDialogs(services::SaveDialog& save, services::OpenDialog& open,
                      services::PrintDialog& print) {
        saveDialog_ = &save;
        openDialog_ = &open;
        printDialog_ = &print;
    }

    services::ThreadedBackground& threads() { return background_; }
    services::Dispatcher& dispatcher() { return dispatcher_; }
    Closing& closing() { return closing_; }
    const FilesDropped& filesDropped() const { return filesDropped_; }

  private:
    std::string profileFolder_;
    // File work of the requests; closing waits for a write still under way.
    services::ThreadedBackground background_;
    services::Dispatcher dispatcher_;
    services::SaveDialog* saveDialog_ = nullptr;
    services::OpenDialog* openDialog_ = nullptr;
    services::PrintDialog* printDialog_ = nullptr;
    Closing closing_;
    FilesDropped filesDropped_;
};

}  // namespace markhaven::shell
