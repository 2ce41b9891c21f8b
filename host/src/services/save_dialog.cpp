#include "services/save_dialog.hpp"

#include <cctype>

namespace markhaven::services {

std::vector<std::string> filterPatterns(const FileFilter& filter) {
    std::vector<std::string> patterns;
    for (const auto& extension : filter.extensions) {
        // "*" stands for every file, those without an extension too.
        if (extension == "*") {
            patterns.emplace_back("*");
            continue;
        }
        std::string pattern = "*.";
        for (const unsigned char c : extension) {
            const auto lower = static_cast<char>(std::tolower(c));
            const auto upper = static_cast<char>(std::toupper(c));
            if (lower == upper) {
                pattern += static_cast<char>(c);
            } else {
                pattern.append("[").append(1, lower).append(1, upper).append("]");
            }
        }
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

std::string withDefaultExtension(const std::string& chosen, const SaveDialogOptions& options) {
    if (options.filters.empty() || options.filters.front().extensions.empty()) {
        return chosen;
    }
    const auto nameStart = chosen.rfind('/') + 1;
    // A leading dot marks a hidden file, not an extension.
    const auto dot = chosen.find('.', nameStart + 1);
    if (dot != std::string::npos) {
        return chosen;
    }
    return chosen + "." + options.filters.front().extensions.front();
}

}  // namespace markhaven::services
