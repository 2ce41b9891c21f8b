#include "storage/profile_folder_check.hpp"

#include "storage/platform_files.hpp"

namespace markhaven::services {
namespace {

std::string problemLine(const std::string& folder, const std::string& reason) {
    return "the profile folder " + folder + " cannot be used (" + reason +
           "); settings and the draft will not be kept";
}

}  // namespace

std::optional<std::string> profileFolderProblem(const std::string& folder) {
    if (holdsOtherThanFolder(folder)) {
        return problemLine(folder, "it is not a folder");
    }
    if (const auto done = makeProfileFolder(folder); !done.ok()) {
        return problemLine(folder, describe(done.problem()));
    }
    if (const auto done = refusesNewEntries(folder); !done.ok()) {
        return problemLine(folder, describe(done.problem()));
    }
    return std::nullopt;
}

}  // namespace markhaven::services
