// windows.h first, whose types the others use.
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "app/start_failure.hpp"
#include "contracts/page_contracts.hpp"
#include "protocol/dispatcher.hpp"
#include "shell/local_origin.hpp"
#include "shell/profile_lock.hpp"
#include "shell/session_secret.hpp"
#include "shell/shell.hpp"
#include "shell/shell_session.hpp"
#include "shell/webview2/app_window.hpp"
#include "shell/webview2/close_question.hpp"
#include "shell/webview2/com_callback.hpp"
#include "shell/webview2/dialogs.hpp"
#include "shell/webview2/loader.hpp"
#include "shell/webview2/navigation.hpp"
#include "shell/webview2/print_dialog.hpp"
#include "shell/webview2/single_instance.hpp"
#include "shell/webview2/start_failure_box.hpp"
#include "shell/webview2/start_problem.hpp"
#include "shell/webview2/web_messages.hpp"
#include "shell/webview2/web_resources.hpp"
#include "shell/webview2/web_view_setup.hpp"
#include "shell/webview2/window_size.hpp"
#include "storage/system_text_windows.hpp"
#include "storage/utf8_path.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell {
namespace {

using namespace webview2;

using EnvironmentCreated = Callback<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                                    &IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                                    HRESULT, ICoreWebView2Environment*>;
using ControllerCreated = Callback<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                                   &IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                                   HRESULT, ICoreWebView2Controller*>;
using ResourceRequested = Callback<ICoreWebView2WebResourceRequestedEventHandler,
                                   &IID_ICoreWebView2WebResourceRequestedEventHandler,
                                   ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs*>;
using MessageReceived = Callback<ICoreWebView2WebMessageReceivedEventHandler,
                                 &IID_ICoreWebView2WebMessageReceivedEventHandler, ICoreWebView2*,
                                 ICoreWebView2WebMessageReceivedEventArgs*>;
using NavigationStarting = Callback<ICoreWebView2NavigationStartingEventHandler,
                                    &IID_ICoreWebView2NavigationStartingEventHandler,
                                    ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*>;
using NavigationCompleted = Callback<ICoreWebView2NavigationCompletedEventHandler,
                                     &IID_ICoreWebView2NavigationCompletedEventHandler,
                                     ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs*>;
using NewWindowRequested = Callback<ICoreWebView2NewWindowRequestedEventHandler,
                                    &IID_ICoreWebView2NewWindowRequestedEventHandler,
                                    ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs*>;
using ProcessFailed =
    Callback<ICoreWebView2ProcessFailedEventHandler, &IID_ICoreWebView2ProcessFailedEventHandler,
             ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs*>;

// How long a session that ends gives the page to hand over what it holds.
constexpr DWORD kSessionEndMilliseconds = 2000;

// Runs the thread's messages until `done` holds or the time is up.
void runMessagesUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    MSG message;
    while (!done() && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// Where the web view keeps its data when the profile folder cannot.
std::wstring fallbackWebViewFolder(std::string_view bundleIdentifier) {
    return (std::filesystem::temp_directory_path() /
            storage::pathFromUtf8(std::string(bundleIdentifier) + "-webview"))
        .wstring();
}

// The user's own %LOCALAPPDATA%\<bundle id>: the web view's profile, the draft.
std::string profileFolder(std::string_view bundleIdentifier) {
    PWSTR localAppData = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData))) {
        folder = localAppData;
    }
    CoTaskMemFree(localAppData);
    return storage::utf8FromPath(folder / storage::pathFromUtf8(bundleIdentifier));
}

// Web and mail addresses go to the system's default handlers.
void openExternally(const std::string& address) {
    ShellExecuteW(nullptr, L"open", storage::wideFromUtf8(address).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

std::wstring droppedEventScript(const std::vector<std::string>& paths) {
    return storage::wideFromUtf8(
        "window.dispatchEvent(new CustomEvent('" + std::string(contracts::filesDroppedEvent) +
        "', { detail: { paths: " + nlohmann::json(paths).dump() + " } }))");
}

// Asks the page for its count of unexported scores, which it answers by
// message once its draft is up to date (ExecuteScript does not wait for the
// promise the count function answers).
std::wstring countScript() {
    return L"Promise.resolve().then(() => window." +
           storage::wideFromUtf8(contracts::unexportedCountFunction) +
           L"()).then((count) => chrome.webview.postMessage({ counted: typeof count === "
           L"'number' ? count : null }), () => chrome.webview.postMessage({ counted: null }))";
}

// Tells the page, once shown again, that its web view was made afresh.
std::string restartedNoticeScript() {
    return "window.dispatchEvent(new CustomEvent('" +
           std::string(contracts::webViewRestartedEvent) + "'))";
}

// The one window and what the shell offers the application while it lives.
class Session final : public ShellSession {
  public:
    Session(std::string profileFolder, pages::PageStore store, bool developerTools)
        : ShellSession(
              std::move(profileFolder),
              [this](protocol::Background::Task task) { postToWindow(window_, std::move(task)); }),
          store_(store),
          developerTools_(developerTools) {}
    // The writes still under way post their answers to the window, which the
    // members below name, so they finish first.
    ~Session() { threads().waitForWrites(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Makes the window, lets `setup` wire the application to it, then starts
    // the web view, which opens `startPage` once it exists. The web view's
    // data goes to `webViewFolder`, or to `fallbackFolder` when that cannot
    // hold it.
    bool open(const app::WindowDescription& description, const Loader& loader, const Setup& setup,
              std::wstring webViewFolder, std::wstring fallbackFolder);

    std::optional<app::StartFailure> failure;

  private:
    void fail(app::StartFailure why);
    void failStarting(HRESULT result);
    HRESULT startWebView();
    void environmentCreated(ICoreWebView2Environment* environment);
    void controllerCreated(ICoreWebView2Controller* controller);
    void listen();
    void processFailed(ICoreWebView2ProcessFailedEventArgs* args);
    void closeWebView();
    void sessionEnding();
    void showAppearance(bool dark);
    void closeRequested();
    void take(CloseStep step);
    void ask();
    void dropped(std::vector<std::string> paths);
    void post(const std::string& json);

    // The window's thread, the only one that may touch the web view.
    DWORD windowThread_ = GetCurrentThreadId();
    pages::PageStore store_;
    bool developerTools_;
    std::string startPage_;
    const Loader* loader_ = nullptr;
    std::wstring webViewFolder_;
    std::wstring fallbackFolder_;
    HWND window_ = nullptr;
    WindowEvents events_;
    std::optional<NativeSaveDialog> saveDialog_;
    std::optional<NativeOpenDialog> openDialog_;
    std::optional<NativePrintDialog> printDialog_;
    std::optional<WindowSize> windowSize_;
    ComPtr<ICoreWebView2Environment> environment_;
    ComPtr<ICoreWebView2Controller> controller_;
    ComPtr<ICoreWebView2> view_;
    // Removed before the web view goes, so that no handler outlives it.
    Subscriptions subscriptions_;
    bool firstPageShown_ = false;
    // The page's appearance once it said it.
    std::optional<bool> pageAppearance_;
    // The web view was made again after its browser process ended: the page
    // says so once it is shown.
    bool restarted_ = false;
    // The user's own clicks, reported with this session's secret, decide
    // which outside links leave for the system.
    const std::string clickSecret_ = newSessionSecret();
    OutsideLinks outside_{openExternally};
    // Counts the page's answers, which the session's end waits for.
    unsigned countsAnswered_ = 0;
};

// Ends the session for a reason that run() reports. The reason is stored before the window goes,
// so it is in place by the time the message loop has ended.
void Session::fail(app::StartFailure why) {
    failure = std::move(why);
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

// A profile folder that cannot be written is found before the window is
// made: the page then warns that scores are not kept, and the web view starts
// on a folder of its own. One that only the web view cannot use is found
// here, and the web view moves to that folder too rather than not starting.
void Session::failStarting(HRESULT result) {
    const StartProblem problem = startProblemOf(result);
    if (problem == StartProblem::ProfileUnusable && webViewFolder_ != fallbackFolder_) {
        std::cerr << "markhaven: the web view cannot keep its data in the profile folder ("
                  << resultText(result) << "); it keeps it in the temporary folder" << std::endl;
        webViewFolder_ = fallbackFolder_;
        if (const HRESULT again = startWebView(); FAILED(again)) {
            failStarting(again);
        }
        return;
    }
    fail({.error = startFailureName(problem), .detail = resultText(result)});
}

bool Session::open(const app::WindowDescription& description, const Loader& loader,
                   const Setup& setup, std::wstring webViewFolder, std::wstring fallbackFolder) {
    startPage_ = startAddress(description.content);
    loader_ = &loader;
    webViewFolder_ = std::move(webViewFolder);
    fallbackFolder_ = std::move(fallbackFolder);
    events_.resized = [this](RECT client) {
        if (controller_) {
            controller_->put_Bounds(client);
        }
    };
    events_.sizeSettled = [this] { windowSize_->settled(window_); };
    events_.closeRequested = [this] { closeRequested(); };
    events_.destroyed = [this] {
        windowSize_->settled(window_);
        closeWebView();
        window_ = nullptr;
    };
    events_.focused = [this] {
        if (controller_) {
            focusWebView(controller_.get());
        }
    };
    // The system's appearance until the page says its own, which the teacher
    // may have chosen apart from the system's.
    events_.appearanceChanged = [this](bool dark) {
        if (!pageAppearance_) {
            showAppearance(dark);
        }
    };
    events_.sessionEnding = [this] { sessionEnding(); };
    windowSize_.emplace(description, profileFolder(), !unusableProfile, threads());
    window_ = makeAppWindow(description, events_);
    if (window_ == nullptr) {
        failure = app::StartFailure{.error = "WindowUnavailable",
                                    .detail = storage::windowsSystemText(GetLastError())};
        return false;
    }
    saveDialog_.emplace(window_);
    openDialog_.emplace(window_);
    printDialog_.emplace(window_, environment_, view_);
    offerDialogs(*saveDialog_, *openDialog_, *printDialog_);
    setup(*this);
    ShowWindow(window_, windowSize_->restore(window_));
    UpdateWindow(window_);

    // A failure here destroys the window: the message loop then ends at once,
    // taking the quit message that would otherwise close the failure's box.
    if (const HRESULT started = startWebView(); FAILED(started)) {
        failStarting(started);
    }
    return true;
}

HRESULT Session::startWebView() {
    return loader_->createEnvironment(
        webViewFolder_,
        EnvironmentCreated::make([this](HRESULT result, ICoreWebView2Environment* environment) {
            if (FAILED(result) || environment == nullptr) {
                failStarting(FAILED(result) ? result : E_FAIL);
                return S_OK;
            }
            environmentCreated(environment);
            return S_OK;
        }).get());
}

void Session::environmentCreated(ICoreWebView2Environment* environment) {
    environment_ = ComPtr<ICoreWebView2Environment>::share(environment);
    const HRESULT asked = environment->CreateCoreWebView2Controller(
        window_,
        ControllerCreated::make([this](HRESULT result, ICoreWebView2Controller* controller) {
            if (FAILED(result) || controller == nullptr) {
                failStarting(FAILED(result) ? result : E_FAIL);
                return S_OK;
            }
            controllerCreated(controller);
            return S_OK;
        }).get());
    if (FAILED(asked)) {
        failStarting(asked);
    }
}

void Session::controllerCreated(ICoreWebView2Controller* controller) {
    controller_ = ComPtr<ICoreWebView2Controller>::share(controller);
    if (FAILED(controller_->get_CoreWebView2(view_.put())) || !view_) {
        failStarting(E_NOINTERFACE);
        return;
    }
    paintDefaultBackground(controller, pageAppearance_.value_or(systemAppearanceIsDark()));
    ComPtr<ICoreWebView2Settings> settings;
    const HRESULT read = view_->get_Settings(settings.put());
    if (const HRESULT set =
            FAILED(read) ? read : applyDesktopSettings(settings.get(), developerTools_);
        FAILED(set)) {
        std::cerr << "markhaven: the web view's settings: " << hexadecimal(set) << std::endl;
    }
    RECT client{};
    GetClientRect(window_, &client);
    controller_->put_Bounds(client);
    listen();
    view_->Navigate(storage::wideFromUtf8(startPage_).c_str());
    if (GetForegroundWindow() == window_) {
        focusWebView(controller);
    }
}

void Session::listen() {
    const std::wstring origin = storage::wideFromUtf8(kLocalOrigin);
    view_->AddWebResourceRequestedFilter((origin + L"/*").c_str(),
                                         COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
    subscriptions_.add(
        view_.get(), &ICoreWebView2::add_WebResourceRequested,
        &ICoreWebView2::remove_WebResourceRequested,
        ResourceRequested::make(
            [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
                return answerWebResource(environment_.get(), args, store_);
            }));
    view_->AddScriptToExecuteOnDocumentCreated(pageBridgeScript().c_str(), nullptr);
    view_->AddScriptToExecuteOnDocumentCreated(clickReportScript(clickSecret_).c_str(), nullptr);
    subscriptions_.add(
        view_.get(), &ICoreWebView2::add_WebMessageReceived,
        &ICoreWebView2::remove_WebMessageReceived,
        MessageReceived::make(
            [this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) {
                routeWebMessage(
                    args,
                    {.request =
                         [this](std::string request, protocol::Responder responder) {
                             dispatcher().dispatch(std::move(request), std::move(responder));
                         },
                     .exportFinished =
                         [this](bool exported) { take(closing().exportFinished(exported)); },
                     .filesDropped =
                         [this](std::vector<std::string> paths) { dropped(std::move(paths)); },
                     .clicked = [this](std::string link) { outside_.clicked(std::move(link)); },
                     .clickSecret = clickSecret_,
                     .counted =
                         [this](std::optional<double> unexported) {
                             ++countsAnswered_;
                             take(closing().pageAnswered(unexported));
                         },
                     .appearance =
                         [this](bool dark) {
                             pageAppearance_ = dark;
                             showAppearance(dark);
                         }},
                    [this](const std::string& json) { post(json); });
                return S_OK;
            }));
    subscriptions_.add(view_.get(), &ICoreWebView2::add_NavigationStarting,
                       &ICoreWebView2::remove_NavigationStarting,
                       NavigationStarting::make(
                           [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
                               return judgeNavigationStarting(args, outside_);
                           }));
    subscriptions_.add(view_.get(), &ICoreWebView2::add_NewWindowRequested,
                       &ICoreWebView2::remove_NewWindowRequested,
                       NewWindowRequested::make(
                           [this](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
                               return judgeNewWindow(
                                   args,
                                   [this](const std::string& address) {
                                       view_->Navigate(storage::wideFromUtf8(address).c_str());
                                   },
                                   outside_);
                           }));
    subscriptions_.add(view_.get(), &ICoreWebView2::add_NavigationCompleted,
                       &ICoreWebView2::remove_NavigationCompleted,
                       NavigationCompleted::make(
                           [this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs*) {
                               firstPageShown_ = true;
                               if (std::exchange(restarted_, false)) {
                                   view_->ExecuteScript(
                                       storage::wideFromUtf8(restartedNoticeScript()).c_str(),
                                       nullptr);
                               }
                               return S_OK;
                           }));
    subscriptions_.add(
        view_.get(), &ICoreWebView2::add_ProcessFailed, &ICoreWebView2::remove_ProcessFailed,
        ProcessFailed::make([this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
            processFailed(args);
            return S_OK;
        }));
}

// A process that fails before the first page is shown means the web view
// could not start. Later, a page process that ended is loaded afresh; a
// browser process that ended leaves the web view closed, so it is made again.
// The scores are safe in the draft, which the page offers again.
void Session::processFailed(ICoreWebView2ProcessFailedEventArgs* args) {
    COREWEBVIEW2_PROCESS_FAILED_KIND kind{};
    if (FAILED(args->get_ProcessFailedKind(&kind))) {
        return;
    }
    if (!firstPageShown_) {
        fail({.error = "WebViewUnavailable", .detail = "the web view's process failed"});
        return;
    }
    if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED) {
        std::cerr << "markhaven: the page's process ended; loading the page again" << std::endl;
        restarted_ = true;
        view_->Reload();
    } else if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
        std::cerr << "markhaven: the web view's browser process ended; making it again"
                  << std::endl;
        // Not inside the web view's own callback.
        postToWindow(window_, [this] {
            closeWebView();
            restarted_ = true;
            if (const HRESULT started = startWebView(); FAILED(started)) {
                failStarting(started);
            }
        });
    }
}

void Session::showAppearance(bool dark) {
    paintTitleBar(window_, dark);
    if (controller_) {
        paintDefaultBackground(controller_.get(), dark);
    }
}

void Session::closeWebView() {
    subscriptions_.clear();
    if (controller_) {
        controller_->Close();
    }
    view_ = ComPtr<ICoreWebView2>();
    controller_ = ComPtr<ICoreWebView2Controller>();
    environment_ = ComPtr<ICoreWebView2Environment>();
}

// Signing out or shutting down ends the process when this returns: the page
// hands over what it holds (asking for the count first brings the draft up to
// date), the writes under way finish, and closing the web view lets it keep
// the page's settings.
void Session::sessionEnding() {
    closing().stopWaiting();  // no close question now
    windowSize_->settled(window_);
    if (view_) {
        const unsigned before = countsAnswered_;
        view_->ExecuteScript(countScript().c_str(), nullptr);
        runMessagesUntil([this, before] { return countsAnswered_ != before; },
                         kSessionEndMilliseconds);
    }
    threads().waitForWrites();
    closeWebView();
}

// A request still at work when the window closed is answered on its worker
// thread, for a page that is gone: that answer is dropped.
void Session::post(const std::string& json) {
    if (GetCurrentThreadId() == windowThread_ && view_) {
        view_->PostWebMessageAsJson(storage::wideFromUtf8(json).c_str());
    }
}

void Session::dropped(std::vector<std::string> paths) {
    Drop drop;
    for (auto& path : paths) {
        const DWORD attributes = GetFileAttributesW(storage::pathFromUtf8(path).c_str());
        const bool folder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        (folder ? drop.folders : drop.files).push_back(path);
    }
    if (filesDropped()) {
        filesDropped()(drop);
    }
    view_->ExecuteScript(droppedEventScript(paths).c_str(), nullptr);
}

void Session::closeRequested() {
    take(closing().requested(static_cast<bool>(view_)));
}

void Session::take(CloseStep step) {
    switch (step) {
        case CloseStep::Nothing:
            return;
        case CloseStep::Close:
            DestroyWindow(window_);
            return;
        case CloseStep::AskPage: {
            // The count comes back later by message, and the window stays until then.
            view_->ExecuteScript(countScript().c_str(), nullptr);
            std::thread([this, asked = closing().asked(), window = window_] {
                Sleep(static_cast<DWORD>(kPageAnswerTime.count()));
                postToWindow(window, [this, asked] { take(closing().pageTookTooLong(asked)); });
            }).detach();
            return;
        }
        case CloseStep::AskTeacher:
            // Not inside WebView2's callback: the question runs a message loop of its own.
            postToWindow(window_, [this] { ask(); });
            return;
        case CloseStep::ExportOnPage: {
            // ExecuteScript does not wait for a promise: the page reports the
            // export's end by message, which exportFinished receives.
            const std::wstring exportThenReport =
                L"Promise.resolve().then(() => window." +
                storage::wideFromUtf8(contracts::exportBeforeCloseFunction) +
                L"()).then((exported) => chrome.webview.postMessage({ exported: exported === "
                L"true }), () => chrome.webview.postMessage({ exported: false }))";
            view_->ExecuteScript(exportThenReport.c_str(), nullptr);
            return;
        }
    }
}

void Session::ask() {
    const CloseAnswer answer = askBeforeClosing(window_);
    if (answer == CloseAnswer::GoBack) {
        returnFocus(window_);
    }
    take(closing().teacherAnswered(answer));
}

// Tells of the failure on the error stream and in a box, and returns the status that run() passes
// on. The box is modal, so this returns after the user has dismissed it.
int failToStart(const app::StartFailure& failure) {
    const int status = app::reportStartFailure(failure, std::cerr);
    showStartFailure(failure);
    return status;
}

}  // namespace

int run(const app::AppDescription& description, pages::PageStore store, Automation automation,
        const Setup& setup) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    Loader loader;
    std::string problem;
    if (!loader.load(problem)) {
        return failToStart({.error = "WebViewUnavailable", .detail = problem});
    }
    HRESULT found = S_OK;
    if (loader.runtimeVersion(found).empty()) {
        const StartProblem why =
            FAILED(found) ? startProblemOf(found) : StartProblem::RuntimeMissing;
        return failToStart({.error = startFailureName(why),
                            .detail = "no WebView2 runtime was found: " + resultText(found)});
    }

    const std::string bundleIdentifier(description.bundleIdentifier);
    SingleInstance instance(bundleIdentifier);
    if (instance.shownElsewhere()) {
        if (instance.elsewhereNotAnswering()) {
            return failToStart({.error = "NotAnswering",
                                .detail = "another Markhaven runs in this session and does not "
                                          "answer"});
        }
        return 0;
    }
    const std::string profile = profileFolder(bundleIdentifier);
    // Another signed-in session of the same user may run on this profile too;
    // a window still closing there is given time to finish writing.
    const ProfileLock lock =
        ProfileLock::take(storage::pathFromUtf8(profile), std::chrono::seconds(2));
    if (lock.state() == ProfileLock::State::HeldElsewhere) {
        return failToStart({.error = "ProfileInUse", .detail = lock.problem()});
    }
    // The test build lets a WebDriver client (msedgedriver) attach.
    if (automation == Automation::Allowed) {
        SetEnvironmentVariableW(L"WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS",
                                L"--remote-debugging-port=9222");
    }

    Session session(profile, store, automation == Automation::Allowed);
    session.unusableProfile = unusableProfile(
        profile, lock.state() == ProfileLock::State::Unavailable ? std::optional(lock.problem())
                                                                 : std::nullopt);
    if (session.unusableProfile) {
        std::cerr << "markhaven: " << *session.unusableProfile << std::endl;
    }
    // A profile that cannot be written holds no web view data either.
    const std::wstring fallback = fallbackWebViewFolder(bundleIdentifier);
    if (session.open(description.window, loader, setup,
                     session.unusableProfile ? fallback : storage::pathFromUtf8(profile).wstring(),
                     fallback)) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (session.failure) {
        return failToStart(*session.failure);
    }
    return 0;
}

}  // namespace markhaven::shell
