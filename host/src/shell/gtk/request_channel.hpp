#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "protocol/dispatcher.hpp"

namespace markhaven::shell::gtk {

// The pages' way to the host: the script message handler named by
// contracts::channelName, whose postMessage takes the JSON text of a request
// and gives a promise of the answer from `dispatcher`. Requests are carried out
// only for the local origin's document in the window's main frame; any other
// sender gets a failure and nothing is done.
class RequestChannel {
  public:
    RequestChannel(WebKitWebView* view, services::Dispatcher& dispatcher);
    ~RequestChannel();
    RequestChannel(const RequestChannel&) = delete;
    RequestChannel& operator=(const RequestChannel&) = delete;

  private:
    static gboolean received(WebKitUserContentManager* manager, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer channel);
    bool signedBySession(JSCValue* message) const;

    WebKitWebView* view_;
    WebKitUserContentManager* manager_;
    gulong handler_;
    // Known only to the script given to the main frame of local documents.
    std::string senderKey_;
    services::Dispatcher& dispatcher_;
};

}  // namespace markhaven::shell::gtk
