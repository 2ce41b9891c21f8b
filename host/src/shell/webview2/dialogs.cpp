#include "shell/webview2/dialogs.hpp"

#include <shobjidl.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/webview2/app_window.hpp"
#include "shell/webview2/com_callback.hpp"
#include "storage/utf8_path.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

using Chosen = std::optional<std::string>;

// The file-type list: one entry per filter, "*.csv;*.txt". Windows matches
// the patterns without regard to letter case.
struct FileTypes {
    explicit FileTypes(const std::vector<services::FileFilter>& filters) {
        for (const auto& filter : filters) {
            names.push_back(services::wideFromUtf8(filter.name));
            patterns.push_back(services::wideFromUtf8(services::joinedPatterns(filter)));
        }
        // A second loop, because the specs hold bare pointers into the strings: a vector that grew
        // afterwards would move its short strings, whose characters lie inside the string object,
        // and leave the pointers dangling.
        for (std::size_t i = 0; i < names.size(); ++i) {
            specs.push_back({names[i].c_str(), patterns[i].c_str()});
        }
    }
    std::vector<std::wstring> names;
    std::vector<std::wstring> patterns;
    // Points into names and patterns, so both must stay unchanged for as long as this is used.
    std::vector<COMDLG_FILTERSPEC> specs;
};

void describe(IFileDialog* dialog, const std::string& title,
              const std::vector<services::FileFilter>& filters) {
    dialog->SetTitle(services::wideFromUtf8(title).c_str());
    const FileTypes types(filters);
    if (!types.specs.empty()) {
        dialog->SetFileTypes(static_cast<UINT>(types.specs.size()), types.specs.data());
        // The index counts from one, so 1 preselects the first filter.
        dialog->SetFileTypeIndex(1);
    }
    FILEOPENDIALOGOPTIONS options = 0;
    // Reads the options first so that the dialog's defaults survive. The added flag limits the
    // choice to items with a file system path, which chooseWith asks for.
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM);
}

// Shows the dialog and answers the chosen file's path, or nothing.
Chosen chooseWith(IFileDialog* dialog, HWND owner) {
    if (FAILED(dialog->Show(owner))) {
        return std::nullopt;  // cancelled, or the dialog could not be shown
    }
    ComPtr<IShellItem> item;
    TaskText path;
    if (FAILED(dialog->GetResult(item.put())) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, path.put()))) {
        return std::nullopt;
    }
    return services::utf8FromWide(path.get());
}

// The folder and name the save dialog starts from: a bare name, or a path.
void startFrom(IFileDialog* dialog, const std::string& defaultPath) {
    // An absolute path such as C:\marks\a.csv gives the folder C:\marks and the name a.csv; a
    // relative marks\a.csv gives the name alone. A folder that cannot be resolved is passed over
    // and the name is still set.
    const auto path = services::pathFromUtf8(defaultPath);
    if (path.has_parent_path() && path.is_absolute()) {
        ComPtr<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(path.parent_path().c_str(), nullptr,
                                                  IID_IShellItem,
                                                  reinterpret_cast<void**>(folder.put())))) {
            dialog->SetFolder(folder.get());
        }
    }
    dialog->SetFileName(path.filename().c_str());
}

// Runs `choose` on a thread of its own, in a COM apartment of its own, and
// hands the answer to `closed` on the window's thread, whose web view then
// takes the keyboard back.
template <typename Closed>
void showOnOwnThread(std::thread& shown, HWND owner, std::function<Chosen()> choose,
                     Closed closed) {
    if (shown.joinable()) {
        shown.join();
    }
    shown = std::thread([owner, choose = std::move(choose), closed = std::move(closed)]() mutable {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        Chosen chosen = choose();
        if (SUCCEEDED(com)) {
            CoUninitialize();
        }
        postToWindow(owner, [owner, closed = std::move(closed), chosen = std::move(chosen)] {
            closed(chosen);
            returnFocus(owner);
        });
    });
}

}  // namespace

// Destroying a joinable std::thread would end the program, so the destructor waits for the
// dialog's thread.
NativeSaveDialog::~NativeSaveDialog() {
    if (shown_.joinable()) {
        shown_.join();
    }
}

void NativeSaveDialog::show(const services::SaveDialogOptions& options, Closed closed) {
    showOnOwnThread(
        shown_, owner_,
        [owner = owner_, options]() -> Chosen {
            ComPtr<IFileSaveDialog> dialog;
            if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IFileSaveDialog,
                                        reinterpret_cast<void**>(dialog.put())))) {
                return std::nullopt;
            }
            describe(dialog.get(), options.title, options.filters);
            // Comes from the first filter, the one describe preselects.
            if (!options.filters.empty() && !options.filters.front().extensions.empty()) {
                dialog->SetDefaultExtension(
                    services::wideFromUtf8(options.filters.front().extensions.front()).c_str());
            }
            if (options.defaultPath) {
                startFrom(dialog.get(), *options.defaultPath);
            }
            const Chosen chosen = chooseWith(dialog.get(), owner);
            return chosen ? std::optional(services::withDefaultExtension(*chosen, options))
                          : std::nullopt;
        },
        std::move(closed));
}

NativeOpenDialog::~NativeOpenDialog() {
    if (shown_.joinable()) {
        shown_.join();
    }
}

void NativeOpenDialog::show(const services::OpenDialogOptions& options, Closed closed) {
    showOnOwnThread(
        shown_, owner_,
        [owner = owner_, options]() -> Chosen {
            ComPtr<IFileOpenDialog> dialog;
            if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IFileOpenDialog,
                                        reinterpret_cast<void**>(dialog.put())))) {
                return std::nullopt;
            }
            describe(dialog.get(), options.title, options.filters);
            return chooseWith(dialog.get(), owner);
        },
        std::move(closed));
}

}  // namespace markhaven::shell::webview2
