/*
 * Keeps granted files and folders as comparison keys of normalised paths and looks up a requested
 * path by the same key. Granting and checking must build keys alike, or a granted path would not
 * be found.
 */
#include "services/write_scope.hpp"

#include "services/path_style.hpp"

namespace markhaven::services {
namespace {

bool grant(std::set<std::string, std::less<>>& granted, std::string_view path) {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return false;
    }
    granted.insert(comparisonKey(*normalised, kSystemPathStyle));
    return true;
}

}  // namespace

std::optional<std::string> normalisedPath(std::string_view path) {
    return normalisedPath(path, kSystemPathStyle);
}

bool WriteScope::allowFile(std::string_view path) {
    return grant(files_, path);
}

bool WriteScope::allowFolder(std::string_view path) {
    return grant(folders_, path);
}

std::optional<std::string> WriteScope::permit(std::string_view path) const {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return std::nullopt;
    }
    const std::string key = comparisonKey(*normalised, kSystemPathStyle);
    // A granted folder covers itself and its direct entries: granting /a permits /a/b but not
    // /a/b/c, whose parent is /a/b.
    const bool allowed = files_.contains(key) || folders_.contains(key) ||
                         folders_.contains(parentOf(key, kSystemPathStyle));
    if (!allowed) {
        return std::nullopt;
    }
    // The caller gets the normalised path, not the key used for comparing.
    return normalised;
}

std::string WriteScope::refusal(std::string_view path) {
    return "path not allowed on the configured scope: " + std::string(path);
}

}  // namespace markhaven::services
