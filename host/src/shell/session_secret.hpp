#pragma once

#include <string>
#include <string_view>

namespace markhaven::shell {

// A new secret for one session, which the shell writes into the scripts it
// gives the page's main frame so that their messages can be told from any
// other frame's: 128 random bits as 32 hex digits, or empty when the system
// gives no random bits.
std::string newSessionSecret();

// Whether `given` is the session's secret. Without a secret nothing is.
bool isSessionSecret(std::string_view given, std::string_view secret);

}  // namespace markhaven::shell
