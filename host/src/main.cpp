#include <iostream>
#include <optional>

#include "app/app_description.hpp"
#include "app/semantic_version.hpp"
#include "app/start_failure.hpp"
#include "application/application.hpp"
#include "pages/page_store.hpp"
#include "shell/shell.hpp"

using namespace markhaven;

// Arguments are ignored: the program takes none, and its test build allows
// automation without being asked to.
int main() {
    const app::AppDescription& description = app::appDescription();
    if (!app::parseSemanticVersion(description.version)) {
        return app::reportStartFailure(
            {.error = "VersionUnparsable", .detail = std::string(description.version)}, std::cerr);
    }
#ifdef MARKHAVEN_AUTOMATION
    constexpr auto automation = shell::Automation::Allowed;
#else
    constexpr auto automation = shell::Automation::Refused;
#endif
    // Built once the window exists, and gone only after the shell has finished
    // with everything bound to it.
    std::optional<application::Application> wired;
    return shell::run(description, pages::embeddedPageStore(), automation,
                      [&wired](shell::Shell& shell) { wired.emplace(shell); });
}
