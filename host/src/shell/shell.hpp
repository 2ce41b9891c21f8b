#pragma once

#include "app/app_description.hpp"
#include "pages/page_store.hpp"

namespace markhaven::shell {

// Whether a WebDriver client may take over the web view. Only the test build
// of the program allows it.
enum class Automation { Refused, Allowed };

// Opens the described window on the local origin, which the store answers,
// and runs until the window is closed. Gives the process's exit status: 0,
// or 101 after a failed start, reported in one line on `std::cerr`.
int run(const app::AppDescription& description, pages::PageStore store, Automation automation);

}  // namespace markhaven::shell
