#include "storage/path_style.hpp"

#include <algorithm>
#include <vector>

namespace markhaven::services {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits off the root of an absolute path and answers it, leaving the rest in
// `path`; nothing when the path is not absolute. Windows paths have "\" as
// their only separator here.
std::optional<std::string> takeRoot(std::string_view& path, PathStyle style) {
    if (style == PathStyle::Posix) {
        if (!path.starts_with('/')) {
            return std::nullopt;
        }
        return "/";
    }
    if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') {
        std::string root(path.substr(0, 3));
        path.remove_prefix(3);
        return root;
    }
    if (!path.starts_with("\\\\")) {
        return std::nullopt;
    }
    // \\server\share: both named, and neither "?" nor "." (the raw and device
    // namespaces, which skip the checks every other path gets).
    std::string_view rest = path.substr(2);
    const auto serverEnd = rest.find('\\');
    if (serverEnd == 0 || serverEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view server = rest.substr(0, serverEnd);
    if (server == "?" || server == ".") {
        return std::nullopt;
    }
    rest.remove_prefix(serverEnd + 1);
    const auto shareEnd = std::min(rest.find('\\'), rest.size());
    if (shareEnd == 0) {
        return std::nullopt;
    }
    std::string root = "\\\\" + std::string(server) + "\\" + std::string(rest.substr(0, shareEnd));
    path = rest.substr(shareEnd);
    return root;
}

}  // namespace

std::optional<std::string> normalisedPath(std::string_view given, PathStyle style) {
    if (given.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const char separator = style == PathStyle::Posix ? '/' : '\\';
    std::string spelled(given);
    if (style == PathStyle::Windows) {
        std::ranges::replace(spelled, '/', '\\');
    }
    std::string_view path = spelled;
    auto root = takeRoot(path, style);
    if (!root) {
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto end = path.find(separator);
        const auto part = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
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
    std::string normalised = *root;
    for (const auto part : parts) {
        if (!normalised.ends_with(separator)) {
            normalised += separator;
        }
        normalised.append(part);
    }
    return normalised;
}

std::string parentOf(std::string_view normalised, PathStyle style) {
    std::string_view rest = normalised;
    const auto root = takeRoot(rest, style);
    if (!root || rest.empty()) {
        return std::string(normalised);  // a root
    }
    const char separator = style == PathStyle::Posix ? '/' : '\\';
    const auto last = normalised.rfind(separator);
    return last < root->size() ? *root : std::string(normalised.substr(0, last));
}

std::string comparisonKey(std::string_view normalised, PathStyle style) {
    std::string key(normalised);
    if (style == PathStyle::Windows) {
        std::ranges::transform(key, key.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
    }
    return key;
}

}  // namespace markhaven::services
