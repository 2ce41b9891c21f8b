#include "shell/webview2/web_messages.hpp"

#include <windows.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "contracts/page_contracts.hpp"
#include "shell/local_origin.hpp"
#include "shell/session_secret.hpp"
#include "shell/webview2/com_callback.hpp"
#include "shell/webview2/page_bridge_script.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

using nlohmann::json;

void answer(const PostJson& post, const json& id, const services::Reply& reply) {
    post(json{{"id", id}, {"ok", reply.succeeded}, {"text", reply.text}}.dump());
}

// The paths of the files posted with the message (WebView2 1.0.1518 and later).
std::vector<std::string> droppedPaths(ICoreWebView2WebMessageReceivedEventArgs* args) {
    std::vector<std::string> paths;
    ComPtr<ICoreWebView2WebMessageReceivedEventArgs2> withObjects;
    ComPtr<ICoreWebView2ObjectCollectionView> objects;
    UINT32 count = 0;
    // A runtime without this newer interface fails here, and the drop is then reported with no
    // paths.
    if (FAILED(args->QueryInterface(IID_ICoreWebView2WebMessageReceivedEventArgs2,
                                    reinterpret_cast<void**>(withObjects.put()))) ||
        FAILED(withObjects->get_AdditionalObjects(objects.put())) ||
        FAILED(objects->get_Count(&count))) {
        return paths;
    }
    for (UINT32 i = 0; i < count; ++i) {
        ComPtr<IUnknown> object;
        ComPtr<ICoreWebView2File> file;
        TaskText path;
        // Posted objects that are not files, or that have no readable path, are skipped, so there
        // may be fewer paths than objects.
        if (SUCCEEDED(objects->GetValueAtIndex(i, object.put())) &&
            SUCCEEDED(object->QueryInterface(IID_ICoreWebView2File,
                                             reinterpret_cast<void**>(file.put()))) &&
            SUCCEEDED(file->get_Path(path.put()))) {
            paths.push_back(services::utf8FromWide(path.get()));
        }
    }
    return paths;
}

// The report of a click, if `message` is one the click script made.
std::optional<std::string> clickedLink(const json& message, const std::string& secret) {
    if (!message.is_string()) {
        return std::nullopt;
    }
    const json report = json::parse(message.get<std::string>(), nullptr, false);
    if (!report.is_object() || !report.contains("clicked") || !report["clicked"].is_string() ||
        !report.contains("secret") || !report["secret"].is_string() ||
        !isSessionSecret(report["secret"].get<std::string>(), secret)) {
        return std::nullopt;
    }
    return report["clicked"].get<std::string>();
}

std::wstring withPlaceholder(std::wstring script, std::wstring_view placeholder,
                             std::string_view value) {
    // The placeholder must occur in the script: otherwise find gives npos and replace throws. The
    // value goes in unescaped, so it has to fit the script as it stands, as hex digits do.
    script.replace(script.find(placeholder), placeholder.size(), services::wideFromUtf8(value));
    return script;
}

}  // namespace

std::wstring pageBridgeScript() {
    return withPlaceholder(kPageBridge, L"__CHANNEL__", contracts::channelName);
}

std::wstring clickReportScript(std::string_view secret) {
    return withPlaceholder(kClickReport, L"__CLICK_SECRET__", secret);
}

void routeWebMessage(ICoreWebView2WebMessageReceivedEventArgs* args, const MessageRoutes& routes,
                     const PostJson& post) {
    TaskText source;
    TaskText text;
    if (FAILED(args->get_Source(source.put())) || FAILED(args->get_WebMessageAsJson(text.put()))) {
        return;
    }
    const json message = json::parse(services::utf8FromWide(text.get()), nullptr, false);
    const std::string sender = services::utf8FromWide(source.get());
    const bool ownPage = isLocalAddress(sender);
    if (const auto link = clickedLink(message, routes.clickSecret)) {
        if (ownPage && routes.clicked) {
            routes.clicked(*link);
        }
        return;
    }
    if (!message.is_object()) {
        return;
    }
    if (message.contains("id")) {
        const json id = message["id"];
        const bool text = message.contains("request") && message["request"].is_string();
        // WebView2 names the frame that posted a message, so requests need no signing.
        passPageRequest(
            {.sender = sender,
             .text = text ? std::optional(message["request"].get<std::string>()) : std::nullopt},
            routes.request,
            services::Responder([post, id](services::Reply reply) { answer(post, id, reply); }));
    } else if (ownPage && message.contains("exported")) {
        routes.exportFinished(message["exported"] == true);
    } else if (ownPage && message.contains("counted")) {
        if (routes.counted) {
            const json& count = message["counted"];
            routes.counted(count.is_number() ? std::optional(count.get<double>()) : std::nullopt);
        }
    } else if (ownPage && message.contains("appearance")) {
        if (routes.appearance) {
            routes.appearance(message["appearance"] == "dark");
        }
    } else if (ownPage && message.contains("dropped")) {
        routes.filesDropped(droppedPaths(args));
    }
}

}  // namespace markhaven::shell::webview2
