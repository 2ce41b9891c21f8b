#include "shell/webview2/start_problem.hpp"

#include <array>
#include <cstdio>
#include <utility>

#include "storage/system_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

// The results WebView2 gives for each, as Win32 errors wrapped in an HRESULT.
constexpr std::array kKnown{
    std::pair{ERROR_FILE_NOT_FOUND, StartProblem::RuntimeMissing},
    std::pair{ERROR_PRODUCT_UNINSTALLED, StartProblem::RuntimeMissing},
    std::pair{ERROR_ACCESS_DENIED, StartProblem::ProfileUnusable},
    std::pair{ERROR_WRITE_PROTECT, StartProblem::ProfileUnusable},
    std::pair{ERROR_DISK_FULL, StartProblem::ProfileUnusable},
    std::pair{ERROR_HANDLE_DISK_FULL, StartProblem::ProfileUnusable},
    std::pair{ERROR_PATH_NOT_FOUND, StartProblem::ProfileUnusable},
    std::pair{ERROR_DIRECTORY, StartProblem::ProfileUnusable},
};

}  // namespace

StartProblem startProblemOf(HRESULT result) {
    for (const auto& [error, problem] : kKnown) {
        if (result == HRESULT_FROM_WIN32(error)) {
            return problem;
        }
    }
    return StartProblem::Other;
}

std::string hexadecimal(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

std::string resultText(HRESULT result) {
    std::string text = services::windowsSystemText(static_cast<std::uint32_t>(result));
    const auto number = text.rfind(" (os error ");
    return text.substr(0, number) + " (" + hexadecimal(result) + ")";
}

std::string_view startFailureName(StartProblem problem) {
    return problem == StartProblem::RuntimeMissing ? "WebView2RuntimeMissing"
                                                   : "WebViewUnavailable";
}

}  // namespace markhaven::shell::webview2
