#include "services/print_command.hpp"

#include <memory>
#include <optional>
#include <string>

#include "contracts/page_contracts.hpp"
#include "protocol/arguments.hpp"
#include "services/kept_file_commands.hpp"

namespace markhaven::services {

void bindPrintCommand(Binder& binder, PrintDialog& dialog) {
    // Shared with the dialog's callback, which runs after the handler returned.
    auto shown = std::make_shared<bool>(false);
    binder.bind(contracts::printModule, contracts::printCommand,
                [&dialog, shown](const nlohmann::json& args, Responder& responder) {
                    refuseArgumentsBeyond(args, {"title"});
                    const std::optional<std::string> title = readOptionalText(args, "title");
                    if (*shown) {
                        throw BadRequest("the print dialog is already open");
                    }
                    *shown = true;
                    dialog.nameNext(title.value_or(""));
                    auto waiting = std::make_shared<Responder>(std::move(responder));
                    dialog.show([waiting, shown](PrintDialog::Outcome outcome) {
                        *shown = false;
                        if (outcome.failure) {
                            waiting->fail("printing failed: " + *outcome.failure);
                        } else {
                            waiting->succeed(outcome.printed);
                        }
                    });
                });
}

}  // namespace markhaven::services
