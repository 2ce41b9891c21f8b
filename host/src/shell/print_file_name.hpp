#pragma once

#include <string>
#include <string_view>

namespace markhaven::shell {

// The name a printed file takes from the document's title (the report's
// title while it prints), without the extension the print dialog adds:
// characters no file name on Linux or Windows may hold become spaces, runs of
// white space become one, and a long title is cut at a whole character. An
// empty answer leaves the dialog's own name.
std::string printFileName(std::string_view title);

}  // namespace markhaven::shell
