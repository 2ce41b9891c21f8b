#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WebView2.h"

// Small stand-ins for the WebView2 objects the shell's glue reads and writes,
// since no WebView2 runtime runs here. They live on the test's stack or in
// their environment: references are counted by nobody.
namespace markhaven::shell::webview2::fakes {

// A WebView2 string getter hands its text to the caller, who frees it with CoTaskMemFree, so the
// copy has to come from the matching allocator. The size counts the terminator, which copy does
// not write: "GET" takes (3 + 1) * 2 = 8 bytes.
inline LPWSTR taskText(const std::wstring& text) {
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    text.copy(copy, text.size());
    copy[text.size()] = L'\0';
    return copy;
}

// A property's getter and setter in one line each.
inline HRESULT given(BOOL* value, BOOL held) {
    *value = held;
    return S_OK;
}
inline HRESULT kept(BOOL& held, BOOL value) {
    held = value;
    return S_OK;
}

// Supplies the IUnknown part for whichever interface it is given, so that the classes below
// implement just that interface's own members.
template <typename Interface>
class Fake : public Interface {
  public:
    // Answers for IUnknown alone. A query for any other interface, the faked one included, gets a
    // null pointer and E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = IsEqualIID(iid, IID_IUnknown) ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    // Release deletes nothing, so COM smart pointers can hold these objects on the stack. In
    // return each fake has to outlive every pointer to it.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

// A GET request without a body. Its address is fixed at construction, and the setters refuse.
class Request : public Fake<ICoreWebView2WebResourceRequest> {
  public:
    explicit Request(std::wstring uri) : uri_(std::move(uri)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = taskText(uri_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Uri(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Method(LPWSTR* method) override {
        *method = taskText(L"GET");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Method(LPCWSTR) override { return E_NOTIMPL; }
    // Success with a null stream stands for a request that carries no body, so callers have to
    // check the pointer as well as the result.
    HRESULT STDMETHODCALLTYPE get_Content(IStream** content) override {
        *content = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Content(IStream*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Headers(ICoreWebView2HttpRequestHeaders**) override {
        return E_NOTIMPL;
    }

  private:
    std::wstring uri_;
};

// What the environment was asked to make; the body is read out at once.
class Response : public Fake<ICoreWebView2WebResourceResponse> {
  public:
    // Public so that a test can compare the answer directly. The defaults remain in a Response
    // that was not made by Environment.
    std::string body;
    std::wstring headers;
    int status = 0;
    std::wstring reason;

    // The stream was drained into body when the response was made, so there is none left to hand
    // out.
    HRESULT STDMETHODCALLTYPE get_Content(IStream**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Content(IStream*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Headers(ICoreWebView2HttpResponseHeaders**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_StatusCode(int* code) override {
        *code = status;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_StatusCode(int code) override {
        status = code;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ReasonPhrase(LPWSTR* phrase) override {
        *phrase = taskText(reason);
        return S_OK;
    }
    // Copies the text, so the caller's buffer need not last. The pointer must not be null.
    HRESULT STDMETHODCALLTYPE put_ReasonPhrase(LPCWSTR phrase) override {
        reason = phrase;
        return S_OK;
    }
};

// Owns the responses it makes. Pointers to them, including the one kept in ResourceRequested, are
// good only while this object lives.
class Environment : public Fake<ICoreWebView2Environment> {
  public:
    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler*) override {
        return E_NOTIMPL;
    }
    // Stores the status, reason and headers and reads the content to its end before returning. The
    // two texts must not be null; the content may be, and gives an empty body.
    HRESULT STDMETHODCALLTYPE
    CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                              ICoreWebView2WebResourceResponse** made) override {
        auto response = std::make_unique<Response>();
        response->status = status;
        response->reason = reason;
        response->headers = headers;
        if (content != nullptr) {
            char block[4096];
            ULONG read = 0;
            // A stream may report its end with a success code, so the count decides when to stop.
            // A body of 5000 bytes is read as 4096, then 904, then 0.
            while (SUCCEEDED(content->Read(block, sizeof block, &read)) && read > 0) {
                response->body.append(block, read);
            }
        }
        *made = response.get();
        // The caller's pointer was taken before this move, which leaves the response where it is
        // on the heap. The same holds when the vector grows.
        responses_.push_back(std::move(response));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BrowserVersionString(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE add_NewBrowserVersionAvailable(
        ICoreWebView2NewBrowserVersionAvailableEventHandler*, EventRegistrationToken*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE remove_NewBrowserVersionAvailable(EventRegistrationToken) override {
        return E_NOTIMPL;
    }

  private:
    std::vector<std::unique_ptr<Response>> responses_;
};

// One request event: the address goes in through the constructor, and the answer comes out in
// response.
class ResourceRequested : public Fake<ICoreWebView2WebResourceRequestedEventArgs> {
  public:
    explicit ResourceRequested(std::wstring uri) : request_(std::move(uri)) {}
    // The response the glue set, or null.
    Response* response = nullptr;

    // Lends a pointer to a member, good as long as the event itself.
    HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** request) override {
        *request = &request_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Response(ICoreWebView2WebResourceResponse** given) override {
        *given = response;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* given) override {
        // The cast is unchecked, so the response has to be one that Environment in this header
        // made.
        response = static_cast<Response*>(given);
        return S_OK;
    }
    // There is no deferral, so a handler tested with this event has to set its response before it
    // returns.
    HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE
    get_ResourceContext(COREWEBVIEW2_WEB_RESOURCE_CONTEXT* context) override {
        *context = COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL;
        return S_OK;
    }

  private:
    Request request_;
};

// A message from a page, with the address it came from and its JSON text, both handed back just as
// the test gave them.
class WebMessage : public Fake<ICoreWebView2WebMessageReceivedEventArgs> {
  public:
    WebMessage(std::wstring source, std::wstring json)
        : source_(std::move(source)), json_(std::move(json)) {}

    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* value) override {
        *value = taskText(source_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* value) override {
        *value = taskText(json_);
        return S_OK;
    }
    // WebView2 answers this way when the posted message is not a string, so code under test has to
    // read the JSON form.
    HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR*) override { return E_INVALIDARG; }

  private:
    std::wstring source_;
    std::wstring json_;
};

// The address and the two flags steer the decision under test, and cancelled shows the result.
// FALSE lets the navigation go on, so a handler that does nothing counts as allowing it.
class NavigationStarting : public Fake<ICoreWebView2NavigationStartingEventArgs> {
  public:
    NavigationStarting(std::wstring uri, BOOL userInitiated, BOOL redirected)
        : uri_(std::move(uri)), userInitiated_(userInitiated), redirected_(redirected) {}
    BOOL cancelled = FALSE;

    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = taskText(uri_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* value) override {
        *value = userInitiated_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsRedirected(BOOL* value) override {
        *value = redirected_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_RequestHeaders(ICoreWebView2HttpRequestHeaders**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* value) override {
        *value = cancelled;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override {
        cancelled = value;
        return S_OK;
    }
    // Each event has the same number, so two navigations cannot be told apart by it.
    HRESULT STDMETHODCALLTYPE get_NavigationId(UINT64* id) override {
        *id = 1;
        return S_OK;
    }

  private:
    std::wstring uri_;
    BOOL userInitiated_;
    BOOL redirected_;
};

// A request for a new window. After the handler ran, handled tells whether it took charge of the
// request and windowGiven whether it supplied a window.
class NewWindowRequested : public Fake<ICoreWebView2NewWindowRequestedEventArgs> {
  public:
    NewWindowRequested(std::wstring uri, BOOL userInitiated)
        : uri_(std::move(uri)), userInitiated_(userInitiated) {}
    BOOL handled = FALSE;
    bool windowGiven = false;

    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = taskText(uri_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2*) override {
        // Notes the call and drops the pointer, so get_NewWindow still reports null afterwards.
        windowGiven = true;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_NewWindow(ICoreWebView2** window) override {
        *window = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
        handled = value;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Handled(BOOL* value) override {
        *value = handled;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* value) override {
        *value = userInitiated_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_WindowFeatures(ICoreWebView2WindowFeatures**) override {
        return E_NOTIMPL;
    }

  private:
    std::wstring uri_;
    BOOL userInitiated_;
};

// The web view's settings, as the glue left them.
class Settings : public Fake<ICoreWebView2Settings6> {
  public:
    BOOL contextMenus = TRUE;
    BOOL devTools = TRUE;
    BOOL statusBar = TRUE;
    BOOL browserKeys = TRUE;
    BOOL passwordAutosave = TRUE;
    BOOL generalAutofill = TRUE;
    BOOL swipeNavigation = TRUE;
    // Runtimes before 1.0.864 have no ICoreWebView2Settings3, nor the later ones.
    bool oldRuntime = false;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        const bool known = IsEqualIID(iid, IID_IUnknown) ||
                           IsEqualIID(iid, IID_ICoreWebView2Settings) ||
                           (!oldRuntime && (IsEqualIID(iid, IID_ICoreWebView2Settings2) ||
                                            IsEqualIID(iid, IID_ICoreWebView2Settings3) ||
                                            IsEqualIID(iid, IID_ICoreWebView2Settings4) ||
                                            IsEqualIID(iid, IID_ICoreWebView2Settings5) ||
                                            IsEqualIID(iid, IID_ICoreWebView2Settings6)));
        *object = known ? this : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE get_IsScriptEnabled(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsWebMessageEnabled(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_IsStatusBarEnabled(BOOL* value) override {
        return given(value, statusBar);
    }
    HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL value) override {
        return kept(statusBar, value);
    }
    HRESULT STDMETHODCALLTYPE get_AreDevToolsEnabled(BOOL* value) override {
        return given(value, devTools);
    }
    HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL value) override {
        return kept(devTools, value);
    }
    HRESULT STDMETHODCALLTYPE get_AreDefaultContextMenusEnabled(BOOL* value) override {
        return given(value, contextMenus);
    }
    HRESULT STDMETHODCALLTYPE put_AreDefaultContextMenusEnabled(BOOL value) override {
        return kept(contextMenus, value);
    }
    HRESULT STDMETHODCALLTYPE get_AreHostObjectsAllowed(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_AreHostObjectsAllowed(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsZoomControlEnabled(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsBuiltInErrorPageEnabled(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsBuiltInErrorPageEnabled(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_UserAgent(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_UserAgent(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AreBrowserAcceleratorKeysEnabled(BOOL* value) override {
        return given(value, browserKeys);
    }
    HRESULT STDMETHODCALLTYPE put_AreBrowserAcceleratorKeysEnabled(BOOL value) override {
        return kept(browserKeys, value);
    }
    HRESULT STDMETHODCALLTYPE get_IsPasswordAutosaveEnabled(BOOL* value) override {
        return given(value, passwordAutosave);
    }
    HRESULT STDMETHODCALLTYPE put_IsPasswordAutosaveEnabled(BOOL value) override {
        return kept(passwordAutosave, value);
    }
    HRESULT STDMETHODCALLTYPE get_IsGeneralAutofillEnabled(BOOL* value) override {
        return given(value, generalAutofill);
    }
    HRESULT STDMETHODCALLTYPE put_IsGeneralAutofillEnabled(BOOL value) override {
        return kept(generalAutofill, value);
    }
    HRESULT STDMETHODCALLTYPE get_IsPinchZoomEnabled(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsPinchZoomEnabled(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsSwipeNavigationEnabled(BOOL* value) override {
        return given(value, swipeNavigation);
    }
    HRESULT STDMETHODCALLTYPE put_IsSwipeNavigationEnabled(BOOL value) override {
        return kept(swipeNavigation, value);
    }
};

// The web view's controller: where the keyboard was sent, its background,
// and the focus handlers added to it, which it holds as WebView2 does.
class Controller : public Fake<ICoreWebView2Controller2> {
  public:
    std::vector<COREWEBVIEW2_MOVE_FOCUS_REASON> focusMoves;
    COREWEBVIEW2_COLOR background{0xff, 0xff, 0xff, 0xff};
    std::vector<std::pair<std::int64_t, ICoreWebView2FocusChangedEventHandler*>> gotFocus;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        const bool known = IsEqualIID(iid, IID_IUnknown) ||
                           IsEqualIID(iid, IID_ICoreWebView2Controller) ||
                           IsEqualIID(iid, IID_ICoreWebView2Controller2);
        *object = known ? this : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Bounds(RECT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_ZoomFactor(double*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_ZoomFactor(double) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE add_ZoomFactorChanged(ICoreWebView2ZoomFactorChangedEventHandler*,
                                                    EventRegistrationToken*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE remove_ZoomFactorChanged(EventRegistrationToken) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetBoundsAndZoomFactor(RECT, double) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON reason) override {
        focusMoves.push_back(reason);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE add_MoveFocusRequested(ICoreWebView2MoveFocusRequestedEventHandler*,
                                                     EventRegistrationToken*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE remove_MoveFocusRequested(EventRegistrationToken) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE add_GotFocus(ICoreWebView2FocusChangedEventHandler* handler,
                                           EventRegistrationToken* token) override {
        handler->AddRef();
        token->value = ++lastToken_;
        gotFocus.emplace_back(token->value, handler);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE remove_GotFocus(EventRegistrationToken token) override {
        for (auto held = gotFocus.begin(); held != gotFocus.end(); ++held) {
            if (held->first == token.value) {
                held->second->Release();
                gotFocus.erase(held);
                return S_OK;
            }
        }
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE add_LostFocus(ICoreWebView2FocusChangedEventHandler*,
                                            EventRegistrationToken*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE remove_LostFocus(EventRegistrationToken) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE add_AcceleratorKeyPressed(
        ICoreWebView2AcceleratorKeyPressedEventHandler*, EventRegistrationToken*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_ParentWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_ParentWindow(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_DefaultBackgroundColor(COREWEBVIEW2_COLOR* value) override {
        *value = background;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_DefaultBackgroundColor(COREWEBVIEW2_COLOR value) override {
        background = value;
        return S_OK;
    }

  private:
    std::int64_t lastToken_ = 0;
};

}  // namespace markhaven::shell::webview2::fakes
