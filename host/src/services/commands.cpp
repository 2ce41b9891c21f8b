#include "services/commands.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/arguments.hpp"
#include "services/file_writer.hpp"

namespace markhaven::services {
namespace {

using nlohmann::json;

FileFilter readFilter(const json& filter) {
    if (!filter.is_object()) {
        throw BadRequest("argument filters must be a list of objects");
    }
    FileFilter fileFilter{readText(filter, "name"), readTexts(filter, "extensions")};
    for (const auto& extension : fileFilter.extensions) {
        // The default extension is added to the chosen path; a separator in it
        // would lead the write somewhere the user never chose.
        if (extension.find('/') != std::string::npos) {
            throw BadRequest("argument extensions must not contain \"/\": " + extension);
        }
    }
    return fileFilter;
}

SaveDialogOptions readSaveDialogOptions(const json& args) {
    const json& options = readObject(args, "options");
    SaveDialogOptions read{readOptionalText(options, "title").value_or(""),
                           {},
                           readOptionalText(options, "defaultPath")};
    if (options.contains("filters") && !options["filters"].is_null()) {
        for (const json& filter : readArray(options, "filters")) {
            read.filters.push_back(readFilter(filter));
        }
    }
    return read;
}

// The pages write to absolute paths only; no base folder is offered.
void refuseBaseFolder(const json& args) {
    const json* options = readOptionalObject(args, "options");
    if (options != nullptr && options->contains("dir") && !(*options)["dir"].is_null()) {
        throw BadRequest("base folders are not offered; write to an absolute path");
    }
}

}  // namespace

void saveDialogCommand(Services& services, const json& args, Responder& responder) {
    const SaveDialogOptions options = readSaveDialogOptions(args);
    // The dialog's callback must be copyable; the responder is not.
    auto waiting = std::make_shared<Responder>(std::move(responder));
    services.saveDialog.show(options, [&scope = services.scope, waiting](auto chosen) {
        if (!chosen) {
            waiting->succeed(nullptr);
        } else if (!scope.allowFile(*chosen)) {
            waiting->fail("the save dialog answered a path that is not absolute: " + *chosen);
        } else {
            waiting->succeed(*chosen);
        }
    });
}

void writeFileCommand(Services& services, const json& args, Responder& responder) {
    const std::string path = readText(args, "path");
    std::vector<std::uint8_t> contents = readBytes(args, "contents");
    refuseBaseFolder(args);

    const auto target = services.scope.permit(path);
    if (!target) {
        responder.fail(WriteScope::refusal(path));
        return;
    }
    auto waiting = std::make_shared<Responder>(std::move(responder));
    auto failure = std::make_shared<std::optional<std::string>>();
    services.background.run([target = *target, contents = std::move(contents), path,
                             failure] { *failure = writeFile(target, contents, path); },
                            [waiting, failure] {
                                if (*failure) {
                                    waiting->fail(std::move(**failure));
                                } else {
                                    waiting->succeed(nullptr);
                                }
                            });
}

}  // namespace markhaven::services
