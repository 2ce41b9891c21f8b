#include "shell/gtk/request_channel.hpp"

#include <cstdio>
#include <random>

#include "contracts/page_contracts.hpp"
#include "shell/local_origin.hpp"

namespace markhaven::shell::gtk {
namespace {

constexpr const char* kNotOwnPage = "requests are answered only for the program's own pages";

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

std::string randomKey() {
    std::random_device source;
    std::string key;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // A 32-bit value is always eight hex digits, which fit with the NUL.
        static_cast<void>(std::snprintf(part, sizeof part, "%08x", source()));
        key += part;
    }
    return key;
}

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
      senderKey_(randomKey()),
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

bool RequestChannel::fromOwnPage(JSCValue* message) const {
    const char* address = webkit_web_view_get_uri(view_);
    if (address == nullptr || !isLocalAddress(address) || !jsc_value_is_object(message)) {
        return false;
    }
    g_autoptr(JSCValue) sender = jsc_value_object_get_property(message, "sender");
    return jsc_value_is_string(sender) && textOf(sender) == senderKey_;
}

gboolean RequestChannel::received(WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply* reply, gpointer data) {
    auto& channel = *static_cast<RequestChannel*>(data);
    if (!channel.fromOwnPage(message)) {
        webkit_script_message_reply_return_error_message(reply, kNotOwnPage);
        return TRUE;
    }
    g_autoptr(JSCValue) request = jsc_value_object_get_property(message, "request");
    if (!jsc_value_is_string(request)) {
        webkit_script_message_reply_return_error_message(reply, "the request is not JSON text");
        return TRUE;
    }
    channel.dispatcher_.dispatch(textOf(request),
                                 responderFor(reply, jsc_value_get_context(message)));
    return TRUE;
}

}  // namespace markhaven::shell::gtk
