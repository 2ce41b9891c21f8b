#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WebView2.h"
#include "protocol/responder.hpp"
#include "shell/page_requests.hpp"

namespace markhaven::shell::webview2 {

// Where the page's messages go. The page side (pageBridgeScript) posts
// {"id": n, "request": "<request JSON text>"} for a request,
// {"exported": true|false} when the export offered at closing has ended,
// {"counted": n|null} with the page's count of unexported scores once its
// draft is up to date (null when it has none), {"appearance": "dark"|"light"}
// when the page's appearance is known or changes, and
// {"dropped": true} with the files dropped on the page as additional objects.
// The click report (clickReportScript) posts the text
// {"clicked": "<link or empty>", "secret": "<clickSecret>"}; a report without
// the session's secret is not the script's, and is ignored.
struct MessageRoutes {
    Dispatch request;
    std::function<void(bool exported)> exportFinished;
    std::function<void(std::vector<std::string> paths)> filesDropped;
    std::function<void(std::string link)> clicked;
    std::string clickSecret;
    std::function<void(std::optional<double> unexported)> counted;
    std::function<void(bool dark)> appearance;
};

// Sends JSON text to the page, which receives it as a message event.
using PostJson = std::function<void(const std::string& json)>;

// Routes one message from the web view. Only the program's own pages are
// heard: a request from any other document is answered with a refusal. Each
// request is answered once through `post` as {"id": n, "ok": bool, "text": …}.
void routeWebMessage(ICoreWebView2WebMessageReceivedEventArgs* args, const MessageRoutes& routes,
                     const PostJson& post);

// The script installed into every document before its own scripts: the same
// caller of the request channel the pages find in WebKitGTK
// (window.webkit.messageHandlers.<channel>.postMessage, answering a promise),
// carried over chrome.webview; and files dropped on the page, handed to the
// host rather than opened.
std::wstring pageBridgeScript();

// The script installed into every document before its own scripts that
// reports the user's own clicks with `secret` (see click_report.js).
std::wstring clickReportScript(std::string_view secret);

}  // namespace markhaven::shell::webview2
