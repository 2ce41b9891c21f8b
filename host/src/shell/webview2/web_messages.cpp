#include "shell/webview2/web_messages.hpp"

#include <nlohmann/json.hpp>

#include "services/page_contracts.hpp"
#include "services/wide_text_windows.hpp"
#include "shell/local_origin.hpp"
#include "shell/webview2/com_callback.hpp"
#include "shell/webview2/page_bridge_script.hpp"

namespace markhaven::shell::webview2 {
namespace {

using nlohmann::json;

constexpr const char* kNotOwnPage = "requests are answered only for the program's own pages";

void answer(const PostJson& post, const json& id, const services::Reply& reply) {
    post(json{{"id", id}, {"ok", reply.succeeded}, {"text", reply.text}}.dump());
}

// The paths of the files posted with the message (WebView2 1.0.1518 and later).
std::vector<std::string> droppedPaths(ICoreWebView2WebMessageReceivedEventArgs* args) {
    std::vector<std::string> paths;
    ComPtr<ICoreWebView2WebMessageReceivedEventArgs2> withObjects;
    ComPtr<ICoreWebView2ObjectCollectionView> objects;
    UINT32 count = 0;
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
        if (SUCCEEDED(objects->GetValueAtIndex(i, object.put())) &&
            SUCCEEDED(object->QueryInterface(IID_ICoreWebView2File,
                                             reinterpret_cast<void**>(file.put()))) &&
            SUCCEEDED(file->get_Path(path.put()))) {
            paths.push_back(services::utf8FromWide(path.get()));
        }
    }
    return paths;
}

}  // namespace

std::wstring pageBridgeScript() {
    std::wstring script = kPageBridge;
    const std::wstring placeholder = L"__CHANNEL__";
    script.replace(script.find(placeholder), placeholder.size(),
                   services::wideFromUtf8(contracts::channelName));
    return script;
}

void routeWebMessage(ICoreWebView2WebMessageReceivedEventArgs* args, const MessageRoutes& routes,
                     const PostJson& post) {
    TaskText source;
    TaskText text;
    if (FAILED(args->get_Source(source.put())) || FAILED(args->get_WebMessageAsJson(text.put()))) {
        return;
    }
    const json message = json::parse(services::utf8FromWide(text.get()), nullptr, false);
    if (!message.is_object()) {
        return;
    }
    const bool ownPage = isLocalAddress(services::utf8FromWide(source.get()));
    if (message.contains("id")) {
        const json id = message["id"];
        if (!ownPage) {
            answer(post, id, {false, kNotOwnPage});
            return;
        }
        if (!message.contains("request") || !message["request"].is_string()) {
            answer(post, id, {false, "the request is not JSON text"});
            return;
        }
        routes.request(
            message["request"].get<std::string>(),
            services::Responder([post, id](services::Reply reply) { answer(post, id, reply); }));
    } else if (ownPage && message.contains("exported")) {
        routes.exportFinished(message["exported"] == true);
    } else if (ownPage && message.contains("dropped")) {
        routes.filesDropped(droppedPaths(args));
    }
}

}  // namespace markhaven::shell::webview2
