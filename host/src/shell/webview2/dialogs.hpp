#pragma once

#include <windows.h>

#include <thread>

#include "services/open_dialog.hpp"
#include "services/save_dialog.hpp"

namespace markhaven::shell::webview2 {

// The system's file dialogs (IFileSaveDialog, IFileOpenDialog), modal to the
// window. Each runs on a thread of its own while its request waits, and its
// answer comes back on the window's thread.
class NativeSaveDialog final : public services::SaveDialog {
  public:
    explicit NativeSaveDialog(HWND owner) : owner_(owner) {}
    ~NativeSaveDialog() override;
    void show(const services::SaveDialogOptions& options, Closed closed) override;

  private:
    HWND owner_;
    std::thread shown_;
};

class NativeOpenDialog final : public services::OpenDialog {
  public:
    explicit NativeOpenDialog(HWND owner) : owner_(owner) {}
    ~NativeOpenDialog() override;
    void show(const services::OpenDialogOptions& options, Closed closed) override;

  private:
    HWND owner_;
    std::thread shown_;
};

}  // namespace markhaven::shell::webview2
