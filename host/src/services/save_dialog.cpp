#include "services/save_dialog.hpp"

#include <cctype>

#include "storage/utf8_path.hpp"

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

std::string joinedPatterns(const FileFilter& filter) {
    std::string joined;
    for (const auto& extension : filter.extensions) {
        joined.append(joined.empty() ? "" : ";").append("*.").append(extension);
    }
    return joined;
}

std::string withDefaultExtension(const std::string& chosen, const SaveDialogOptions& options) {
    if (options.filters.empty() || options.filters.front().extensions.empty()) {
        return chosen;
    }
    // The file name as the system reads the path: after the last "/", and on
    // Windows after the last "\" or the drive's ":" too.
    const std::string name = utf8FromPath(pathFromUtf8(chosen).filename());
    // A leading dot marks a hidden file, not an extension.
    if (name.find('.', 1) != std::string::npos) {
        return chosen;
    }
    return chosen + "." + options.filters.front().extensions.front();
}

}  // namespace markhaven::services
