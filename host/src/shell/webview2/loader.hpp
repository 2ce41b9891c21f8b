#pragma once

#include <string>

#include "WebView2.h"

namespace markhaven::shell::webview2 {

// WebView2Loader.dll, installed beside the program and loaded at run time
// (its static library is for MSVC only). It finds the installed WebView2
// runtime; WEBVIEW2_BROWSER_EXECUTABLE_FOLDER is left to it, unset by us.
class Loader {
  public:
    // Loads the DLL; `problem` says why when it answers false.
    bool load(std::string& problem);

    // The installed runtime's version, or nothing when none was found, with
    // the loader's answer in `result`.
    std::wstring runtimeVersion(HRESULT& result) const;

    // Starts creating the environment, whose profile is `userDataFolder`.
    HRESULT createEnvironment(
        const std::wstring& userDataFolder,
        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const;

  private:
    using CreateEnvironment =
        HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, ICoreWebView2EnvironmentOptions*,
                                 ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);
    using GetVersion = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);

    CreateEnvironment createEnvironment_ = nullptr;
    GetVersion getVersion_ = nullptr;
};

}  // namespace markhaven::shell::webview2
