#pragma once

#include "WebView2.h"
#include "pages/page_store.hpp"

namespace markhaven::shell::webview2 {

// Answers one request the web view made to the local origin, from the store:
// status 200 with the page's content type, the origin in
// Access-Control-Allow-Origin and the pages' content policy; 404 for an
// address outside the origin or a page the store cannot give.
HRESULT answerWebResource(ICoreWebView2Environment* environment,
                          ICoreWebView2WebResourceRequestedEventArgs* args, pages::PageStore store);

}  // namespace markhaven::shell::webview2
