#include "services/profile_folder_check.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "services/file_system.hpp"
#include "services/system_text.hpp"

namespace markhaven::services {
namespace {

std::string problemLine(const std::string& folder, const std::string& reason) {
    return "markhaven: the profile folder " + folder + " cannot be used (" + reason +
           "); settings and the draft will not be kept";
}

}  // namespace

std::optional<std::string> profileFolderProblem(const std::string& folder) {
    struct stat found {};
    if (stat(folder.c_str(), &found) == 0 && !S_ISDIR(found.st_mode)) {
        return problemLine(folder, "it is not a folder");
    }
    if (const int error = makePrivateFolder(folder)) {
        return problemLine(folder, systemText(error));
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return problemLine(folder, systemText(errno));
    }
    return std::nullopt;
}

}  // namespace markhaven::services
