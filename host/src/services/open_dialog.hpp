#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/save_dialog.hpp"

namespace markhaven::services {

struct OpenDialogOptions {
    std::string title;
    std::vector<FileFilter> filters;
};

// The system's dialog for choosing a file to open, shown by the desktop shell.
// `show` returns at once; `closed` runs later on the same thread with the
// chosen absolute path, or nothing when the user cancelled.
class OpenDialog {
  public:
    using Closed = std::function<void(std::optional<std::string> chosen)>;

    virtual ~OpenDialog() = default;
    virtual void show(const OpenDialogOptions& options, Closed closed) = 0;
};

}  // namespace markhaven::services
