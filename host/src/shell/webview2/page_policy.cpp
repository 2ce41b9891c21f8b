/*
 * Builds a page's content policy by giving pagePolicy a hash function made from the Windows
 * cryptography calls. The function turns a text into the Base64 form of its SHA-256 digest.
 */
#include "shell/webview2/page_policy.hpp"

// windows.h first, whose types the others use.
// clang-format off
#include <windows.h>
#include <bcrypt.h>
#include <wincrypt.h>
// clang-format on

#include <array>

#include "shell/content_security_policy.hpp"

namespace markhaven::shell::webview2 {
namespace {

std::string sha256InBase64(std::string_view text) {
    std::array<UCHAR, 32> digest{};
    BCRYPT_ALG_HANDLE sha256 = nullptr;
    BCryptOpenAlgorithmProvider(&sha256, BCRYPT_SHA256_ALGORITHM, nullptr, 0);
    BCryptHash(sha256, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char*>(text.data())),
               static_cast<ULONG>(text.size()), digest.data(), digest.size());
    BCryptCloseAlgorithmProvider(sha256, 0);
    DWORD length = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    // The first call only measures, counting the terminating null; the second writes and sets the
    // length without it. For 32 bytes that is 45, then 44, so the resize cuts the null off.
    CryptBinaryToStringA(digest.data(), digest.size(), flags, nullptr, &length);
    std::string encoded(length, '\0');
    CryptBinaryToStringA(digest.data(), digest.size(), flags, encoded.data(), &length);
    encoded.resize(length);
    return encoded;
}

}  // namespace

std::string policyFor(const pages::Page& page) {
    return pagePolicy(page, sha256InBase64);
}

}  // namespace markhaven::shell::webview2
