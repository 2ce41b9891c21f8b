#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "storage/utf8_path.hpp"

namespace markhaven::testing_windows {

// A fresh folder under the temporary folder, removed with everything in it.
// Its name holds Chinese characters, so every path the tests hand over is one
// that narrow, code-page calls would garble.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                services::pathFromUtf8("markhaven-测试-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The UTF-8 text of a path inside, as the pages send it.
    std::string utf8(std::string_view name) const {
        return services::utf8FromPath(path_ / services::pathFromUtf8(name));
    }
    std::set<std::string> names() const { return namesOf(path_); }
    static std::set<std::string> namesOf(const std::filesystem::path& folder) {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.insert(services::utf8FromPath(entry.path().filename()));
        }
        return found;
    }

  private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void put(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace markhaven::testing_windows
