#include "application/application.hpp"

#include <iostream>

#include "services/class_list_commands.hpp"
#include "services/print_command.hpp"

namespace markhaven::application {

bool askBeforeClosing(std::optional<double> pageUnexported, bool draftUnexported) {
    return pageUnexported ? *pageUnexported > 0 : draftUnexported;
}

Application::Application(shell::Shell& shell)
    : draftStore_(shell.profileFolder()),
      classListStore_(shell.profileFolder()),
      services_{scope_,      shell.saveDialog(), shell.background(), shell.openDialog(),
                draftStore_, draftStatus_} {
    shell.background().run([this] { draftStore_.removeStrayFiles(); }, [] {});
    services::bindCommands(shell, services_);
    services::bindClassListCommands(shell, classListStore_, shell.background());
    services::bindPrintCommand(shell, shell.printDialog());
    shell.onCloseRequest([this](std::optional<double> pageUnexported) {
        return askBeforeClosing(pageUnexported, draftStatus_.unexported());
    });
    shell.onFilesDropped([this](const shell::Drop& drop) { filesDropped(drop); });
}

// A dropped file becomes readable and writable, a dropped folder together
// with its direct entries.
void Application::filesDropped(const shell::Drop& drop) {
    for (const auto& file : drop.files) {
        if (!scope_.allowFile(file)) {
            std::cerr << "a dropped file has no absolute path: " << file << std::endl;
        }
    }
    for (const auto& folder : drop.folders) {
        if (!scope_.allowFolder(folder)) {
            std::cerr << "a dropped folder has no absolute path: " << folder << std::endl;
        }
    }
}

}  // namespace markhaven::application
