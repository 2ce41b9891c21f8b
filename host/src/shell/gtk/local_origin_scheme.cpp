/*
 * Answers WebKit's requests for the local scheme from the page store. Registration hands WebKit a
 * callback together with a pointer to the store; for each request the callback looks the address
 * up and finishes with either a not-found error or a response carrying the page's bytes, type and
 * security policy. The bytes are moved from the page into the stream, so whatever is derived from
 * them has to come first.
 */
#include "shell/gtk/local_origin_scheme.hpp"

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "pages/lookup.hpp"
#include "shell/content_security_policy.hpp"
#include "shell/local_origin.hpp"

namespace markhaven::shell::gtk {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The page's bytes go to WebKit without a copy; it frees them when done.
GInputStream* streamOf(Bytes bytes) {
    // The vector moves to the heap because the stream reads its buffer after this function
    // returns. The free function is given the vector itself, not the buffer, so deleting it
    // releases both.
    auto* owned = new Bytes(std::move(bytes));
    GBytes* body = g_bytes_new_with_free_func(
        owned->data(), owned->size(), [](gpointer data) { delete static_cast<Bytes*>(data); },
        owned);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    g_bytes_unref(body);
    return stream;
}

std::string sha256InBase64(std::string_view text) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(text.data()),
                      static_cast<gssize>(text.size()));
    // The raw 32 bytes are encoded, not their hexadecimal text: ten groups of three and two bytes
    // left over make 44 characters, the last one "=".
    std::array<guint8, 32> digest{};
    gsize length = digest.size();
    g_checksum_get_digest(checksum, digest.data(), &length);
    g_checksum_free(checksum);
    g_autofree gchar* encoded = g_base64_encode(digest.data(), length);
    return encoded;
}

void answer(WebKitURISchemeRequest* request, gpointer storeData) {
    const auto& store = *static_cast<const pages::PageStore*>(storeData);
    const char* address = webkit_uri_scheme_request_get_uri(request);

    // The scheme is ours on every host, but only "localhost" is the program's
    // origin: another host would be an origin of its own that reads our pages.
    std::optional<pages::Page> page;
    if (isLocalAddress(address)) {
        page = pages::lookup(address, kLocalOrigin, store, std::cerr);
    }
    // An address outside the local origin skips the lookup and ends here too, with the same error
    // as an unknown page.
    if (!page) {
        GError* error =
            g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "%s is not one of the pages", address);
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }

    // The policy and the size both read the page's bytes, so they are taken before the move below
    // empties them.
    const std::string policy = pagePolicy(*page, sha256InBase64);
    gint64 size = static_cast<gint64>(page->bytes.size());
    GInputStream* stream = streamOf(std::move(page->bytes));
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    std::string contentType(page->contentType);
    webkit_uri_scheme_response_set_content_type(response, contentType.c_str());
    // The headers replace WebKit's own, so they carry the type again for the
    // pages to see.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_replace(headers, "Content-Type", contentType.c_str());
    soup_message_headers_append(headers, "Access-Control-Allow-Origin",
                                std::string(kLocalOrigin).c_str());
    soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
    // The response takes ownership of the headers, so they are not released below.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

}  // namespace

void serveLocalOrigin(WebKitWebContext* context, const pages::PageStore& store) {
    std::string scheme(kLocalScheme);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    // WebKit keeps the bare pointer and passes it to each request, so the store must outlive the
    // context's use of the scheme. The cast only fits the callback's untyped argument; the store
    // is read as const there.
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer,
                                           const_cast<pages::PageStore*>(&store), nullptr);
}

}  // namespace markhaven::shell::gtk
