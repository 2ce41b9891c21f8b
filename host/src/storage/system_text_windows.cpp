#include "storage/system_text_windows.hpp"

#include <windows.h>

#include <string_view>

#include "storage/wide_text_windows.hpp"

namespace markhaven::services {

// The wide call, not std::system_category(): that one answers in the console's
// code page, GBK bytes on a Chinese system.
std::string windowsSystemText(std::uint32_t error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring_view wide = length > 0 ? std::wstring_view(message, length) : L"Unknown error";
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) {
        wide.remove_suffix(1);
    }
    std::string text = utf8FromWide(wide) + " (os error " + std::to_string(error) + ")";
    LocalFree(message);
    return text;
}

}  // namespace markhaven::services
