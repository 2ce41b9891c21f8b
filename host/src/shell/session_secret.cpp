#include "shell/session_secret.hpp"

#include <cstdint>
#include <exception>
#include <random>

namespace markhaven::shell {

// std::random_device draws on the system's own source (getrandom on Linux,
// rand_s on Windows) and throws when it has none.
std::string newSessionSecret() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string secret;
    try {
        std::random_device source;
        for (int part = 0; part < 4; ++part) {
            std::uint32_t bits = source();
            for (int digit = 0; digit < 8; ++digit, bits >>= 4) {
                secret += kDigits[bits & 0xf];
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return secret;
}

bool isSessionSecret(std::string_view given, std::string_view secret) {
    return !secret.empty() && given == secret;
}

}  // namespace markhaven::shell
