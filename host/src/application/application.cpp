#include "application/application.hpp"

#include <iostream>

#include "storage/draft_store.hpp"
#include "storage/file_identity.hpp"
#include "storage/in_place_journal.hpp"

namespace markhaven::application {
namespace {

// Each read holds up to 16 MiB, and its answer several times that as text.
constexpr std::size_t kParallelReads = 2;

}  // namespace

bool askBeforeClosing(std::optional<double> pageUnexported, bool draftUnexported, bool keptAside) {
    return keptAside || (pageUnexported ? *pageUnexported > 0 : draftUnexported);
}

Application::Application(shell::Shell& shell)
    : book_(shell.profileFolder(), shell.profileProblem()),
      reads_(shell.background(), kParallelReads),
      services_{.scope = scope_,
                .saveDialog = shell.saveDialog(),
                .background = shell.background(),
                .reads = reads_,
                .openDialog = shell.openDialog(),
                .printDialog = shell.printDialog(),
                .book = book_,
                .draftStatus = draftStatus_,
                .journalFolder = shell.profileFolder(),
                .recovered = std::make_shared<services::RecoveredCopies>(true)} {
    // What a kill in the middle of a write left behind is mended before any
    // request, and the book is opened before the page asks for it.
    shell.background().run(
        [this, profile = shell.profileFolder(), recovered = services_.recovered] {
            recovered->settle(services::restoreUnfinishedInPlaceWrites(profile).recovered);
            services::DraftStore(profile).removeStrayFiles();
            book_.book();
        },
        [] {});
    services::bindCommands(shell, services_);
    shell.onCloseRequest([this](std::optional<double> pageUnexported) {
        return askBeforeClosing(pageUnexported, draftStatus_.unexported(), book_.holdsKeptAside());
    });
    shell.onFilesDropped([this](const shell::Drop& drop) { filesDropped(drop); });
}

// A dropped file becomes readable and writable, a dropped folder together
// with its direct entries.
void Application::filesDropped(const shell::Drop& drop) {
    for (const auto& file : drop.files) {
        if (!scope_.allowFile(file, services::Access::ReadWrite, services::identityOf(file))) {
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
