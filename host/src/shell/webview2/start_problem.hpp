#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace markhaven::shell::webview2 {

// What a failed start of the web view (its environment or its controller)
// means for the teacher.
enum class StartProblem {
    // No WebView2 runtime: install it.
    RuntimeMissing,
    // The profile folder cannot hold the web view's data (write-denied, full):
    // the program starts anyway, on a folder of its own, and the page warns.
    ProfileUnusable,
    // Anything else (a runtime being installed or updated, a broken one).
    Other,
};

StartProblem startProblemOf(HRESULT result);

// "0x80070005": the form Windows' own messages and Microsoft's pages use.
std::string hexadecimal(HRESULT result);

// The system's message for `result` with its code in hexadecimal:
// "File not found. (0x80070002)".
std::string resultText(HRESULT result);

// The start failure's name for a problem that stops the start.
std::string_view startFailureName(StartProblem problem);

}  // namespace markhaven::shell::webview2
