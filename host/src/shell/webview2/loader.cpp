#include "shell/webview2/loader.hpp"

#include "storage/system_text_windows.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {

bool Loader::load(std::string& problem) {
    // From the program's own folder only, never from the search path.
    const HMODULE library =
        LoadLibraryExW(L"WebView2Loader.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    if (library == nullptr) {
        problem = "WebView2Loader.dll: " + services::windowsSystemText(GetLastError());
        return false;
    }
    createEnvironment_ = reinterpret_cast<CreateEnvironment>(reinterpret_cast<void*>(
        GetProcAddress(library, "CreateCoreWebView2EnvironmentWithOptions")));
    getVersion_ = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(
        GetProcAddress(library, "GetAvailableCoreWebView2BrowserVersionString")));
    if (createEnvironment_ == nullptr || getVersion_ == nullptr) {
        problem = "WebView2Loader.dll lacks the functions the program calls";
        return false;
    }
    return true;
}

std::wstring Loader::runtimeVersion(HRESULT& result) const {
    LPWSTR version = nullptr;
    result = getVersion_(nullptr, &version);
    std::wstring text = version != nullptr ? version : L"";
    CoTaskMemFree(version);
    return FAILED(result) ? std::wstring() : text;
}

HRESULT Loader::createEnvironment(
    const std::wstring& userDataFolder,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const {
    // The nulls leave the browser folder and the options at their defaults. The environment itself
    // arrives later through `done`.
    return createEnvironment_(nullptr, userDataFolder.c_str(), nullptr, done);
}

}  // namespace markhaven::shell::webview2
