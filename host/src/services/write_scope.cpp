#include "services/write_scope.hpp"

#include <vector>

namespace markhaven::services {
namespace {

std::string_view parentOf(std::string_view normalised) {
    const auto slash = normalised.rfind('/');
    return slash == 0 ? normalised.substr(0, 1) : normalised.substr(0, slash);
}

bool allows(Access granted, Access use) {
    return (static_cast<unsigned>(granted) & static_cast<unsigned>(use)) ==
           static_cast<unsigned>(use);
}

}  // namespace

std::optional<std::string> normalisedPath(std::string_view path) {
    if (!path.starts_with('/') || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // As at the root of the file system, ".." above the root stays there.
            if (!parts.empty()) {
                parts.pop_back();
            }
            continue;
        }
        parts.push_back(part);
    }
    std::string normalised;
    for (const auto part : parts) {
        normalised.append("/").append(part);
    }
    return normalised.empty() ? "/" : normalised;
}

bool WriteScope::allowFile(std::string_view path, Access access,
                           std::optional<FileIdentity> identity) {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return false;
    }
    auto [entry, added] = files_.try_emplace(std::move(*normalised), FileGrant{access, identity});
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
    folders_.insert(std::move(*normalised));
    return true;
}

std::optional<Grant> WriteScope::permit(std::string_view path, Access use) const {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return std::nullopt;
    }
    if (const auto file = files_.find(*normalised);
        file != files_.end() && allows(file->second.access, use)) {
        return Grant{std::move(*normalised), true, file->second.identity};
    }
    if (folders_.contains(*normalised) || folders_.contains(parentOf(*normalised))) {
        return Grant{std::move(*normalised), false, std::nullopt};
    }
    return std::nullopt;
}

void WriteScope::rebind(const std::string& grantedPath, FileIdentity identity) {
    if (const auto file = files_.find(grantedPath); file != files_.end()) {
        file->second.identity = identity;
    }
}

std::string WriteScope::refusal(std::string_view path) {
    return "path not allowed on the configured scope: " + std::string(path);
}

}  // namespace markhaven::services
