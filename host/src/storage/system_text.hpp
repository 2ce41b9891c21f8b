#pragma once

#include <string>

namespace markhaven::services {

// The system's message for an error number, as the pages are told it:
// "No space left on device (os error 28)". Safe on any thread.
std::string systemText(int error);

}  // namespace markhaven::services
