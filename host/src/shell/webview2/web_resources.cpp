#include "shell/webview2/web_resources.hpp"

#include <shlwapi.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "pages/lookup.hpp"
#include "shell/local_origin.hpp"
#include "shell/webview2/com_callback.hpp"
#include "shell/webview2/page_policy.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

std::wstring headersFor(const pages::Page& page) {
    return services::wideFromUtf8("Content-Type: " + std::string(page.contentType) +
                                  "\r\nAccess-Control-Allow-Origin: " + std::string(kLocalOrigin) +
                                  "\r\nContent-Security-Policy: " + policyFor(page));
}

}  // namespace

HRESULT answerWebResource(ICoreWebView2Environment* environment,
                          ICoreWebView2WebResourceRequestedEventArgs* args,
                          pages::PageStore store) {
    ComPtr<ICoreWebView2WebResourceRequest> request;
    TaskText uri;
    if (FAILED(args->get_Request(request.put())) || FAILED(request->get_Uri(uri.put()))) {
        return E_FAIL;
    }
    const std::string address = services::utf8FromWide(uri.get());
    std::optional<pages::Page> page;
    if (isLocalAddress(address)) {
        page = pages::lookup(address, kLocalOrigin, store, std::cerr);
    }

    ComPtr<ICoreWebView2WebResourceResponse> response;
    if (!page) {
        const HRESULT made =
            environment->CreateWebResourceResponse(nullptr, 404, L"Not Found", L"", response.put());
        // The event takes the response through put_Response, so a failed creation is returned
        // instead.
        return FAILED(made) ? made : args->put_Response(response.get());
    }
    // SHCreateMemStream copies the bytes and returns a new reference, or null on failure; adopt
    // takes that reference over.
    ComPtr<IStream> body = ComPtr<IStream>::adopt(
        SHCreateMemStream(page->bytes.data(), static_cast<UINT>(page->bytes.size())));
    if (!body) {
        return E_OUTOFMEMORY;
    }
    const HRESULT made = environment->CreateWebResourceResponse(
        body.get(), 200, L"OK", headersFor(*page).c_str(), response.put());
    return FAILED(made) ? made : args->put_Response(response.get());
}

}  // namespace markhaven::shell::webview2
