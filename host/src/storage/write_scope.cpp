#include "storage/write_scope.hpp"

#include "storage/path_style.hpp"

namespace markhaven::services {
namespace {

bool allows(Access granted, Access use) {
    return (static_cast<unsigned>(granted) & static_cast<unsigned>(use)) ==
           static_cast<unsigned>(use);
}

}  // namespace

std::optional<std::string> normalisedPath(std::string_view path) {
    return normalisedPath(path, kSystemPathStyle);
}

bool WriteScope::allowFile(std::string_view path, Access access,
                           std::optional<FileIdentity> identity) {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return false;
    }
    auto [entry, added] = files_.try_emplace(comparisonKey(*normalised, kSystemPathStyle),
                                             FileGrant{access, identity});
    if (!added) {
        entry->second.access = static_cast<Access>(static_cast<unsigned>(entry->second.access) |
                                                   static_cast<unsigned>(access));
        entry->second.identity = identity;
    }
    return true;
}

bool WriteScope::allowFolder(std::string_view path) {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return false;
    }
    folders_.insert(comparisonKey(*normalised, kSystemPathStyle));
    return true;
}

std::optional<Grant> WriteScope::permit(std::string_view path, Access use) const {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return std::nullopt;
    }
    const std::string key = comparisonKey(*normalised, kSystemPathStyle);
    if (const auto file = files_.find(key);
        file != files_.end() && allows(file->second.access, use)) {
        return Grant{std::move(*normalised), true, file->second.identity};
    }
    if (folders_.contains(key) || folders_.contains(parentOf(key, kSystemPathStyle))) {
        return Grant{std::move(*normalised), false, std::nullopt};
    }
    return std::nullopt;
}

void WriteScope::rebind(const std::string& grantedPath, FileIdentity identity) {
    if (const auto file = files_.find(comparisonKey(grantedPath, kSystemPathStyle));
        file != files_.end()) {
        file->second.identity = identity;
    }
}

std::string WriteScope::refusal(std::string_view path) {
    return "path not allowed on the configured scope: " + std::string(path);
}

}  // namespace markhaven::services
