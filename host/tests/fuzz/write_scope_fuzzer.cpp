// Feeds the write scope arbitrary grants and requests, one per line: the
// line's first byte picks the call (a file granted, a folder granted, or a
// path to write) and the rest is the path. Every path the scope lets the
// pages write must be in normal form, the same path as the one asked, and a
// granted file or a direct entry of a granted folder; nothing granted may be
// refused.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "storage/write_scope.hpp"

namespace {

using markhaven::services::normalisedPath;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// An absolute path without empty, "." or ".." parts and without a NUL.
bool isNormal(std::string_view path) {
    if (path == "/") {
        return true;
    }
    if (!path.starts_with('/') || path.ends_with('/') ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    for (std::size_t at = 0; at != std::string_view::npos;) {
        const std::size_t next = path.find('/', at + 1);
        const std::string_view part =
            path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        at = next;
    }
    return true;
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    markhaven::services::WriteScope scope;
    std::set<std::string> files;
    std::set<std::string> folders;

    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        const std::string_view path = line.substr(1);
        const auto normal = normalisedPath(path);
        require(!normal || (isNormal(*normal) && normalisedPath(*normal) == normal));
        require(normal.has_value() ==
                (path.starts_with('/') && path.find('\0') == std::string_view::npos));

        switch (static_cast<unsigned char>(line[0]) % 3) {
            case 0:
                require(scope.allowFile(path, markhaven::services::Access::ReadWrite,
                                        std::nullopt) == normal.has_value());
                if (normal) {
                    files.insert(*normal);
                }
                break;
            case 1:
                require(scope.allowFolder(path) == normal.has_value());
                if (normal) {
                    folders.insert(*normal);
                }
                break;
            default: {
                const auto grant = scope.permit(path, markhaven::services::Access::Write);
                const auto permitted = grant ? std::optional(grant->path) : std::nullopt;
                const bool granted =
                    normal && (files.contains(*normal) || folders.contains(*normal) ||
                               folders.contains(parentOf(*normal)));
                require(permitted.has_value() == granted);
                require(!permitted || permitted == normal);
                break;
            }
        }
    }
    return 0;
}
