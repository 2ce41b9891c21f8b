#include "shell/print_file_name.hpp"

#include <cstddef>

namespace markhaven::shell {
namespace {

// Bytes, so that a name stays well under the 255 bytes a file name may take.
constexpr std::size_t kLongestName = 150;
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

bool breaks(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f ||
           kForbidden.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool continues(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

std::string printFileName(std::string_view title) {
    std::string name;
    for (const char c : title) {
        const bool space = c == ' ' || breaks(static_cast<unsigned char>(c));
        if (space) {
            if (!name.empty() && name.back() != ' ') {
                name += ' ';
            }
        } else {
            name += c;
        }
    }
    // A leading dot hides the file; trailing dots and spaces Windows drops.
    const std::size_t first = name.find_first_not_of(". ");
    name.erase(0, first == std::string::npos ? name.size() : first);
    if (name.size() > kLongestName) {
        std::size_t cut = kLongestName;
        while (cut > 0 && continues(static_cast<unsigned char>(name[cut]))) {
            --cut;
        }
        name.resize(cut);
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
        name.pop_back();
    }
    return name;
}

}  // namespace markhaven::shell
