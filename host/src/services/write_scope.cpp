#include "services/write_scope.hpp"

#include <vector>

namespace markhaven::services {
namespace {

std::string_view parentOf(std::string_view normalised) {
    const auto slash = normalised.rfind('/');
    return slash == 0 ? normalised.substr(0, 1) : normalised.substr(0, slash);
}

bool grant(std::set<std::string, std::less<>>& granted, std::string_view path) {
    auto normalised = normalisedPath(path);
    if (!normalised) {
        return false;
    }
    granted.insert(std::move(*normalised));
    return true;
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
    const bool allowed = files_.contains(*normalised) || folders_.contains(*normalised) ||
                         folders_.contains(parentOf(*normalised));
    if (!allowed) {
        return std::nullopt;
    }
    return normalised;
}

std::string WriteScope::refusal(std::string_view path) {
    return "path not allowed on the configured scope: " + std::string(path);
}

}  // namespace markhaven::services
