#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "storage/utf8_path.hpp"

// Files on disk as the stores' and writers' tests look at them, on either system.
namespace markhaven::storage {

// Makes a new, empty folder in the system's temporary folder, for the user
// alone, its name starting with `prefix`; answers its path as UTF-8.
inline std::string makeTemporaryFolder(std::string_view prefix) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            pathFromUtf8(std::string(prefix) + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            return utf8FromPath(folder);
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

// The file's bytes; none when it cannot be read.
inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The names in the folder, sorted.
inline std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
// The file's permission bits.
inline mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}
#endif

}  // namespace markhaven::storage
