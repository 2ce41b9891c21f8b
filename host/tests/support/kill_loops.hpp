#pragma once

#include <cstdlib>

namespace markhaven::services {

// How many kills a kill loop makes: a short loop by default, a long one when
// MARKHAVEN_KILL_LOOPS asks for it.
inline int killLoops() {
    const char* asked = std::getenv("MARKHAVEN_KILL_LOOPS");
    return asked != nullptr ? std::atoi(asked) : 40;
}

}  // namespace markhaven::services
