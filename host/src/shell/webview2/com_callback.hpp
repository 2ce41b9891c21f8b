#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "WebView2.h"

namespace markhaven::shell::webview2 {

// Holds one reference to a COM object and gives it up when it goes.
template <typename Interface>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : object_(other.object_) {
        if (object_ != nullptr) {
            object_->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() {
        if (object_ != nullptr) {
            object_->Release();
        }
    }
    // Takes over a reference the caller already holds.
    static ComPtr adopt(Interface* object) {
        ComPtr pointer;
        pointer.object_ = object;
        return pointer;
    }
    // Adds a reference of its own.
    static ComPtr share(Interface* object) {
        if (object != nullptr) {
            object->AddRef();
        }
        return adopt(object);
    }

    Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // For the calls that answer a new reference through an out parameter.
    Interface** put() {
        *this = ComPtr();
        return &object_;
    }

  private:
    Interface* object_ = nullptr;
};

// One WebView2 handler interface (an event or a completion) carried out by a
// function: the few COM classes the shell needs, written by hand since
// mingw-w64 has no WRL. `Iid` is the interface's IID from WebView2.h.
template <typename Interface, const IID* Iid, typename... Args>
class Callback final : public Interface {
  public:
    using Function = std::function<HRESULT(Args...)>;

    // A new handler; the caller's one reference goes with the answer, so the
    // handler lives as long as WebView2 keeps its own.
    static ComPtr<Interface> make(Function function) {
        return ComPtr<Interface>::adopt(new Callback(std::move(function)));
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, *Iid)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return function_(args...); }

  private:
    explicit Callback(Function function) : function_(std::move(function)) {}
    ~Callback() = default;

    std::atomic<ULONG> references_ = 1;
    Function function_;
};

// The event handlers added to WebView2 objects, each removed again by
// `clear` or when this goes: the object holds a reference to its handler,
// and the handler holds what it captured, until then.
class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    template <typename Object, typename Source, typename Handler>
    HRESULT add(Object* object,
                HRESULT (STDMETHODCALLTYPE Source::*subscribe)(Handler*, EventRegistrationToken*),
                HRESULT (STDMETHODCALLTYPE Source::*unsubscribe)(EventRegistrationToken),
                const ComPtr<Handler>& handler) {
        Source* source = object;
        EventRegistrationToken token{};
        const HRESULT result = (source->*subscribe)(handler.get(), &token);
        if (SUCCEEDED(result)) {
            removals_.emplace_back([held = ComPtr<Source>::share(source), unsubscribe, token] {
                (held.get()->*unsubscribe)(token);
            });
        }
        return result;
    }

    void clear() {
        for (auto& remove : removals_) {
            remove();
        }
        removals_.clear();
    }

  private:
    std::vector<std::function<void()>> removals_;
};

// Owns a string that WebView2 allocated with CoTaskMemAlloc.
class TaskText {
  public:
    TaskText() = default;
    TaskText(const TaskText&) = delete;
    TaskText& operator=(const TaskText&) = delete;
    ~TaskText() { CoTaskMemFree(text_); }

    LPWSTR* put() { return &text_; }
    const wchar_t* get() const { return text_ != nullptr ? text_ : L""; }

  private:
    LPWSTR text_ = nullptr;
};

}  // namespace markhaven::shell::webview2
