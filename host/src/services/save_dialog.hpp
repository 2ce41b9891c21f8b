#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace markhaven::services {

// One entry of the dialog's file-type list, such as "CSV表格文件" for "csv".
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

struct SaveDialogOptions {
    std::string title;
    std::vector<FileFilter> filters;
    std::optional<std::string> defaultPath;
};

// The system's save dialog, shown by the desktop shell. `show` returns at once;
// `closed` runs later on the same thread with the chosen absolute path, or
// nothing when the user cancelled.
class SaveDialog {
  public:
    using Closed = std::function<void(std::optional<std::string> chosen)>;

    virtual ~SaveDialog() = default;
    virtual void show(const SaveDialogOptions& options, Closed closed) = 0;
};

// The glob patterns that list a filter's files, one per extension and blind to
// letter case, so "Scores.CSV" shows among "*.csv" files.
std::vector<std::string> filterPatterns(const FileFilter& filter);

// The patterns of a filter's extensions as one Windows file-type entry takes
// them, "*.csv;*.txt"; Windows matches them without regard to letter case.
std::string joinedPatterns(const FileFilter& filter);

// The chosen path with the first extension of the first filter added when the
// file name the user typed has none.
std::string withDefaultExtension(const std::string& chosen, const SaveDialogOptions& options);

}  // namespace markhaven::services
