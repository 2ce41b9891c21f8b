#include "shell/gtk/request_channel.hpp"

#include <optional>
#include <string>
#include <utility>

#include "contracts/page_contracts.hpp"
#include "shell/local_origin.hpp"
#include "shell/page_requests.hpp"
#include "shell/session_secret.hpp"

namespace markhaven::shell::gtk {
namespace {

// WebKitGTK tells the host nothing of the frame a message came from. So the
// main frame of each local document gets, before its own scripts run, a
// postMessage that signs every request with a key no other frame can see:
// other frames keep the unsigned one, and a document of another origin cannot
// read the main frame's scripts. It is set on the handlers' prototype, which
// lives as long as the document; the handler object itself may be made anew.
constexpr const char* kSignRequests = R"((() => {
  const handlers = Object.getPrototypeOf(window.webkit.messageHandlers['%s'])
  const post = handlers.postMessage
  const sender = '%s'
  Object.defineProperty(handlers, 'postMessage', {
    value: function (request) { return post.call(this, { sender, request }) },
  })
})())";

std::string textOf(JSCValue* value) {
    g_autofree char* text = jsc_value_to_string(value);
    return text != nullptr ? text : "";
}

void signRequests(WebKitUserContentManager* manager, const std::string& key) {
    const std::string channel(contracts::channelName);
    g_autofree char* source = g_strdup_printf(kSignRequests, channel.c_str(), key.c_str());
    const std::string localDocuments = std::string(kLocalOrigin) + "/*";
    const char* allowList[] = {localDocuments.c_str(), nullptr};
    WebKitUserScript* script =
        webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

// Hands one reply to the page, on the main thread where WebKit expects it.
services::Responder responderFor(WebKitScriptMessageReply* reply, JSCContext* context) {
    webkit_script_message_reply_ref(reply);
    g_object_ref(context);
    return services::Responder([reply, context](const services::Reply& answer) {
        if (answer.succeeded) {
            JSCValue* value = jsc_value_new_string(context, answer.text.c_str());
            webkit_script_message_reply_return_value(reply, value);
            g_object_unref(value);
        } else {
            webkit_script_message_reply_return_error_message(reply, answer.text.c_str());
        }
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    });
}

}  // namespace

RequestChannel::RequestChannel(WebKitWebView* view, services::Dispatcher& dispatcher)
    : view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(
          g_object_ref(webkit_web_view_get_user_content_manager(view)))),
      handler_(0),
      senderKey_(newSessionSecret()),
      dispatcher_(dispatcher) {
    const std::string channel(contracts::channelName);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager_, channel.c_str(), nullptr);
    const std::string signal = "script-message-with-reply-received::" + channel;
    handler_ = g_signal_connect(manager_, signal.c_str(), G_CALLBACK(received), this);
    signRequests(manager_, senderKey_);
}

RequestChannel::~RequestChannel() {
    g_signal_handler_disconnect(manager_, handler_);
    webkit_user_content_manager_unregister_script_message_handler(
        manager_, std::string(contracts::channelName).c_str());
    g_object_unref(manager_);
}

bool RequestChannel::signedBySession(JSCValue* message) const {
    if (!jsc_value_is_object(message)) {
        return false;
    }
    g_autoptr(JSCValue) sender = jsc_value_object_get_property(message, "sender");
    return jsc_value_is_string(sender) && isSessionSecret(textOf(sender), senderKey_);
}

gboolean RequestChannel::received(WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply* reply, gpointer data) {
    auto& channel = *static_cast<RequestChannel*>(data);
    const char* address = webkit_web_view_get_uri(channel.view_);
    std::optional<std::string> text;
    if (jsc_value_is_object(message)) {
        g_autoptr(JSCValue) request = jsc_value_object_get_property(message, "request");
        if (jsc_value_is_string(request)) {
            text = textOf(request);
        }
    }
    passPageRequest(
        {.sender = address != nullptr ? address : "",
         .signedBySession = channel.signedBySession(message),
         .text = std::move(text)},
        [&channel](std::string requestText, services::Responder responder) {
            channel.dispatcher_.dispatch(std::move(requestText), std::move(responder));
        },
        responderFor(reply, jsc_value_get_context(message)));
    return TRUE;
}

}  // namespace markhaven::shell::gtk
