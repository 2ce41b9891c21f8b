#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fake_webview2.hpp"
#include "shell/session_secret.hpp"
#include "shell/webview2/com_callback.hpp"
#include "shell/webview2/navigation.hpp"
#include "shell/webview2/start_problem.hpp"
#include "shell/webview2/web_messages.hpp"
#include "shell/webview2/web_resources.hpp"
#include "shell/webview2/web_view_setup.hpp"
#include "storage/wide_text_windows.hpp"

namespace markhaven::shell::webview2 {
namespace {

using nlohmann::json;

std::string headerOf(const std::wstring& headers, std::string_view name) {
    const std::string text = storage::utf8FromWide(headers);
    const std::string prefix = std::string(name) + ": ";
    const auto start = text.find(prefix);
    if (start == std::string::npos) {
        return {};
    }
    const auto end = text.find("\r\n", start);
    return text.substr(start + prefix.size(),
                       end == std::string::npos ? end : end - start - prefix.size());
}

// The handler has to succeed for addresses it does not serve as well; those are told apart by the
// response's status. The arguments are gone on return, so the response must outlive them.
fakes::Response* answered(fakes::Environment& environment, const std::wstring& uri) {
    fakes::ResourceRequested args(uri);
    EXPECT_EQ(answerWebResource(&environment, &args, pages::embeddedPageStore()), S_OK);
    return args.response;
}

TEST(WebResources, TheOriginsPagesAreServedWithTypeOriginAndPolicy) {
    fakes::Environment environment;
    // Query and fragment take no part in the lookup: if they did, hashmap.json?v=2#top would miss
    // and come back as the HTML home page.
    const struct {
        std::wstring uri;
        std::string contentType;
        std::string startsWith;
    } cases[] = {
        {L"https://markhaven.localhost/", "text/html", "<!DOCTYPE html>"},
        {L"https://markhaven.localhost/start", "text/html", "<!DOCTYPE html>"},
        {L"https://markhaven.localhost/hashmap.json?v=2#top", "application/json", "{"},
        // A script the store lacks gets the home page, which no browser runs as one.
        {L"https://markhaven.localhost/assets/missing.js", "text/html", "<!DOCTYPE html>"},
    };
    for (const auto& c : cases) {
        const fakes::Response* response = answered(environment, c.uri);
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(headerOf(response->headers, "Content-Type"), c.contentType);
        EXPECT_EQ(headerOf(response->headers, "Access-Control-Allow-Origin"),
                  "https://markhaven.localhost");
        EXPECT_TRUE(response->body.starts_with(c.startsWith)) << response->body.substr(0, 40);
    }
    // The home page's start-up script is allowed by its digest, and nothing else inline.
    const std::string policy = headerOf(
        answered(environment, L"https://markhaven.localhost/")->headers, "Content-Security-Policy");
    // The digest follows the script's content, so only the text before it is matched.
    EXPECT_NE(policy.find("script-src 'self' 'sha256-"), std::string::npos) << policy;
}

TEST(WebResources, OtherOriginsAreNotServed) {
    fakes::Environment environment;
    // A longer host name, another host, another scheme and another port each make a different
    // origin. They still get an empty 404, because a request left without a response would go on
    // to the network.
    for (const wchar_t* uri :
         {L"https://markhaven.localhost.example/", L"https://example.com/",
          L"http://markhaven.localhost/", L"https://markhaven.localhost:8080/"}) {
        const fakes::Response* response = answered(environment, uri);
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->status, 404);
        EXPECT_TRUE(response->body.empty());
    }
}

// Records what the page was sent and what reached the host.
struct Channel {
    std::vector<json> posted;
    std::vector<std::string> requests;
    std::optional<bool> exported;
    std::vector<std::optional<double>> counts;
    std::vector<bool> appearances;
    std::optional<std::vector<std::string>> dropped;
    // Requests are answered at once with their own text, or held.
    bool holdAnswers = false;
    std::vector<protocol::Responder> held;
    // Where click reports that carry `clickSecret` go.
    std::function<void(std::string)> clicked = [](std::string) {};
    // Clicks::report repeats this value as its default; the two must change together.
    std::string clickSecret = "5ec4e7";

    MessageRoutes routes() {
        return {[this](std::string request, protocol::Responder responder) {
                    requests.push_back(request);
                    if (holdAnswers) {
                        held.push_back(std::move(responder));
                    } else {
                        responder.succeed(request);
                    }
                },
                [this](bool value) { exported = value; },
                [this](std::vector<std::string> paths) { dropped = std::move(paths); },
                [this](std::string link) { clicked(std::move(link)); },
                clickSecret,
                [this](std::optional<double> count) { counts.push_back(count); },
                [this](bool dark) { appearances.push_back(dark); }};
    }
    void receive(const std::wstring& source, const std::wstring& message) {
        fakes::WebMessage args(source, message);
        routeWebMessage(&args, routes(),
                        [this](const std::string& text) { posted.push_back(json::parse(text)); });
    }
};

constexpr const wchar_t* kOwnPage = L"https://markhaven.localhost/start.html";

TEST(WebMessages, RequestsFromTheOwnPagesAreDispatchedAndAnsweredOnceByTheirId) {
    Channel channel;
    // The request is JSON text inside JSON: one layer of escapes comes off before the host sees
    // it.
    channel.receive(kOwnPage, LR"({"id":7,"request":"{\"module\":\"Fs\"}"})");
    ASSERT_EQ(channel.requests, std::vector<std::string>{R"({"module":"Fs"})"});
    ASSERT_EQ(channel.posted.size(), 1u);
    // A success carries the answer encoded as JSON, hence the second pair of quotes around the
    // string. A failure, as below, carries its message as plain text.
    EXPECT_EQ(channel.posted[0],
              (json{{"id", 7}, {"ok", true}, {"text", R"("{\"module\":\"Fs\"}")"}}));

    // An answer given later, and one dropped unanswered, reach the page too.
    channel.holdAnswers = true;
    channel.receive(kOwnPage, LR"({"id":8,"request":"a"})");
    channel.receive(kOwnPage, LR"({"id":9,"request":"b"})");
    channel.held[0].fail("path: C:\\x.csv: denied");
    // Destroying the responder for id 9 is what sends its failure; id 8 was answered already and
    // must not be answered twice, so three posts are expected in all.
    channel.held.clear();
    ASSERT_EQ(channel.posted.size(), 3u);
    EXPECT_EQ(channel.posted[1],
              (json{{"id", 8}, {"ok", false}, {"text", "path: C:\\x.csv: denied"}}));
    EXPECT_EQ(channel.posted[2]["id"], 9);
    EXPECT_EQ(channel.posted[2]["ok"], false);
}

TEST(WebMessages, OtherSendersAndMalformedRequestsAreRefused) {
    Channel channel;
    channel.receive(L"https://example.com/", LR"({"id":1,"request":"{}"})");
    channel.receive(L"https://markhaven.localhost.example/", LR"({"id":2,"request":"{}"})");
    channel.receive(kOwnPage, LR"({"id":3,"request":{"module":"Fs"}})");
    channel.receive(kOwnPage, LR"("just text")");
    channel.receive(L"https://example.com/", LR"({"exported":true})");
    channel.receive(L"https://example.com/", LR"({"dropped":true})");
    channel.receive(L"https://example.com/", LR"({"counted":0})");
    channel.receive(L"https://example.com/", LR"({"appearance":"dark"})");
    EXPECT_TRUE(channel.requests.empty());
    EXPECT_TRUE(channel.counts.empty());
    EXPECT_TRUE(channel.appearances.empty());
    EXPECT_FALSE(channel.exported.has_value());
    EXPECT_FALSE(channel.dropped.has_value());
    ASSERT_EQ(channel.posted.size(), 3u);
    EXPECT_EQ(channel.posted[0]["text"], "requests are answered only for the program's own pages");
    EXPECT_EQ(channel.posted[1]["text"], "requests are answered only for the program's own pages");
    EXPECT_EQ(channel.posted[2]["text"], "the request is not JSON text");
}

TEST(WebMessages, TheExportAtClosingReportsItsResult) {
    // Only the JSON value true counts as success. Another type is still a report, but a failed
    // one: "yes" gives false, not an unset result.
    for (const auto& [message, result] :
         {std::pair{LR"({"exported":true})", true}, std::pair{LR"({"exported":false})", false},
          std::pair{LR"({"exported":"yes"})", false}}) {
        Channel channel;
        channel.receive(kOwnPage, message);
        EXPECT_EQ(channel.exported, result);
    }
}

// The page's count comes by message, since ExecuteScript does not wait for
// the promise the page's count function answers.
TEST(WebMessages, ThePagesCountAtClosingArrivesAsANumberOrNothing) {
    Channel channel;
    for (const wchar_t* message : {LR"({"counted":3})", LR"({"counted":0})", LR"({"counted":null})",
                                   LR"({"counted":"3"})"}) {
        channel.receive(kOwnPage, message);
    }
    EXPECT_EQ(channel.counts,
              (std::vector<std::optional<double>>{3.0, 0.0, std::nullopt, std::nullopt}));
}

TEST(WebMessages, ThePagesAppearanceIsDarkOnlyWhenItSaysSo) {
    Channel channel;
    for (const wchar_t* message :
         {LR"({"appearance":"dark"})", LR"({"appearance":"light"})", LR"({"appearance":true})"}) {
        channel.receive(kOwnPage, message);
    }
    EXPECT_EQ(channel.appearances, (std::vector<bool>{true, false, false}));
}

TEST(WebMessages, TheBridgeScriptNamesTheChannel) {
    const std::wstring script = pageBridgeScript();
    EXPECT_NE(script.find(L"Object.freeze({ markhaven: channel })"), std::wstring::npos);
    // A placeholder still present would mean the template reached the page unfilled.
    EXPECT_EQ(script.find(L"__CHANNEL__"), std::wstring::npos);
}

// The user's clicks as the click script reports them, the navigations the
// runtime starts, and what left for the system.
struct Clicks {
    std::vector<std::string> opened;
    OutsideLinks outside{[this](const std::string& address) { opened.push_back(address); }};
    Channel channel;

    Clicks() {
        channel.clicked = [this](std::string link) { outside.clicked(std::move(link)); };
    }
    // As click_report.js posts it: the report's JSON, sent as text.
    void report(const std::string& link, const std::string& secret = "5ec4e7",
                const std::wstring& source = kOwnPage) {
        const std::string text = json{{"clicked", link}, {"secret", secret}}.dump();
        channel.receive(source, storage::wideFromUtf8(json(text).dump()));
    }
    bool navigate(const std::wstring& uri, BOOL userInitiated = TRUE, BOOL redirected = FALSE) {
        fakes::NavigationStarting args(uri, userInitiated, redirected);
        EXPECT_EQ(judgeNavigationStarting(&args, outside), S_OK);
        return args.cancelled == TRUE;
    }
};

TEST(Navigation, TheViewStaysOnTheOriginAndOnlyAClickedLinkLeavesForTheSystem) {
    const struct {
        std::wstring uri;
        BOOL userInitiated;
        BOOL redirected;
        bool cancelled;
        bool openedOutside;
    } cases[] = {
        {L"https://markhaven.localhost/random.html", FALSE, FALSE, false, false},
        {L"https://example.com/", TRUE, FALSE, true, true},
        {L"mailto:teacher@example.com", TRUE, FALSE, true, true},
        {L"https://example.com/", FALSE, FALSE, true, false},
        {L"https://example.com/", TRUE, TRUE, true, false},
        {L"file:///C:/Windows/win.ini", TRUE, FALSE, true, false},
        {L"https://markhaven.localhost.example/", TRUE, FALSE, true, true},
        {L"javascript:alert(1)", TRUE, FALSE, true, false},
    };
    for (const auto& c : cases) {
        Clicks clicks;
        clicks.report(storage::utf8FromWide(c.uri));  // the user's click landed on it
        EXPECT_EQ(clicks.navigate(c.uri, c.userInitiated, c.redirected), c.cancelled)
            << storage::utf8FromWide(c.uri);
        EXPECT_EQ(clicks.opened.size(), c.openedOutside ? 1u : 0u) << storage::utf8FromWide(c.uri);
    }
}

TEST(Navigation, AnOutsideLinkLeavesOnlyFromTheUsersOwnClickOnIt) {
    const std::string link = "https://example.com/";
    const std::wstring uri = L"https://example.com/";

    Clicks onAButton;  // page script clicks a link while handling the click
    // An empty link reports a click that landed on no link. The report is repeated after the
    // navigation because neither order may release the address.
    onAButton.report("");
    EXPECT_TRUE(onAButton.navigate(uri));
    onAButton.report("");
    EXPECT_TRUE(onAButton.opened.empty());

    Clicks onAnother;
    onAnother.report("https://example.org/");
    EXPECT_TRUE(onAnother.navigate(uri));
    EXPECT_TRUE(onAnother.opened.empty());

    Clicks onIt;  // once per click
    // The first navigation uses up the report. The second is cancelled too but opens nothing, so
    // one entry is expected.
    onIt.report(link);
    EXPECT_TRUE(onIt.navigate(uri));
    EXPECT_TRUE(onIt.navigate(uri));
    EXPECT_EQ(onIt.opened, std::vector<std::string>{link});

    Clicks reportLast;  // the report and the navigation travel apart
    // Cancelled at once, but the address is kept waiting; the report that names it then sends it
    // out.
    EXPECT_TRUE(reportLast.navigate(uri));
    EXPECT_TRUE(reportLast.opened.empty());
    reportLast.report(link);
    EXPECT_EQ(reportLast.opened, std::vector<std::string>{link});
}

TEST(Navigation, AClickReportWithoutTheSessionsSecretIsIgnored) {
    const std::string link = "https://example.com/";
    Clicks clicks;
    // In turn: a wrong secret, an empty one, the right one from a foreign page, and the right one
    // in an object that was not sent as text. The navigation afterwards would open the link if one
    // of them had been recorded.
    clicks.report(link, "guessed");
    clicks.report(link, "");
    clicks.report(link, "5ec4e7", L"https://example.com/");
    clicks.channel.receive(kOwnPage, LR"({"clicked":"https://example.com/","secret":"5ec4e7"})");
    EXPECT_TRUE(clicks.navigate(L"https://example.com/"));
    EXPECT_TRUE(clicks.opened.empty());
    EXPECT_TRUE(clicks.channel.posted.empty());
}

TEST(Navigation, NoSecondWindowEverOpens) {
    const struct {
        std::wstring uri;
        BOOL userInitiated;
        bool navigatedHere;
        bool openedOutside;
    } cases[] = {
        {L"https://markhaven.localhost/introd.html", FALSE, true, false},
        {L"https://example.com/", TRUE, false, true},
        {L"https://example.com/", FALSE, false, false},
        {L"about:blank", TRUE, false, false},
    };
    for (const auto& c : cases) {
        Clicks clicks;
        clicks.report(storage::utf8FromWide(c.uri));
        fakes::NewWindowRequested args(c.uri, c.userInitiated);
        std::vector<std::string> here;
        EXPECT_EQ(judgeNewWindow(
                      &args, [&](const std::string& address) { here.push_back(address); },
                      clicks.outside),
                  S_OK);
        EXPECT_TRUE(args.handled);
        EXPECT_FALSE(args.windowGiven);
        EXPECT_EQ(here.size(), c.navigatedHere ? 1u : 0u) << storage::utf8FromWide(c.uri);
        EXPECT_EQ(clicks.opened.size(), c.openedOutside ? 1u : 0u) << storage::utf8FromWide(c.uri);
    }
}

TEST(Navigation, TheClickScriptCarriesTheSessionsSecret) {
    const std::string secret = newSessionSecret();
    const std::wstring script = clickReportScript(secret);
    EXPECT_NE(script.find(storage::wideFromUtf8("'" + secret + "'")), std::wstring::npos);
    EXPECT_EQ(script.find(L"__CLICK_SECRET__"), std::wstring::npos);
}

// F5, Ctrl+R, F12, the browser's menu, its form history, saved passwords
// and swipes back are off; DevTools only in the test build. The page's own
// keys (Ctrl+Z, Ctrl+P, Enter, Delete) are no browser keys, so they still
// reach the page.
TEST(WebViewSetup, TheBrowsersOwnKeysMenuFormsSwipesAndDevToolsAreOff) {
    for (const bool developerTools : {false, true}) {
        fakes::Settings settings;
        ASSERT_EQ(applyDesktopSettings(&settings, developerTools), S_OK);
        EXPECT_EQ(settings.contextMenus, FALSE);
        EXPECT_EQ(settings.browserKeys, FALSE);
        EXPECT_EQ(settings.statusBar, FALSE);
        EXPECT_EQ(settings.generalAutofill, FALSE);
        EXPECT_EQ(settings.passwordAutosave, FALSE);
        EXPECT_EQ(settings.swipeNavigation, FALSE);
        EXPECT_EQ(settings.devTools, developerTools ? TRUE : FALSE);
    }
    // An old runtime without the browser keys' switch: the rest is still off,
    // and the answer says what it lacks.
    fakes::Settings old;
    old.oldRuntime = true;
    EXPECT_EQ(applyDesktopSettings(&old, false), E_NOINTERFACE);
    EXPECT_EQ(old.contextMenus, FALSE);
    EXPECT_EQ(old.devTools, FALSE);
}

TEST(WebViewSetup, TheBackgroundBeforeTheFirstPageIsThePagesOwn) {
    fakes::Controller controller;
    ASSERT_EQ(paintDefaultBackground(&controller, true), S_OK);
    EXPECT_EQ((std::vector<int>{controller.background.A, controller.background.R,
                                controller.background.G, controller.background.B}),
              (std::vector<int>{0xff, 0x24, 0x24, 0x24}));
    ASSERT_EQ(paintDefaultBackground(&controller, false), S_OK);
    EXPECT_EQ((std::vector<int>{controller.background.R, controller.background.G,
                                controller.background.B}),
              (std::vector<int>{0xff, 0xff, 0xff}));
}

TEST(StartProblem, RuntimeMissingAndAnUnusableProfileAreToldApartFromTheRest) {
    const struct {
        HRESULT result;
        StartProblem problem;
        std::string_view failure;
    } cases[] = {
        {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), StartProblem::RuntimeMissing,
         "WebView2RuntimeMissing"},
        {E_ACCESSDENIED, StartProblem::ProfileUnusable, "WebViewUnavailable"},
        {HRESULT_FROM_WIN32(ERROR_WRITE_PROTECT), StartProblem::ProfileUnusable,
         "WebViewUnavailable"},
        {HRESULT_FROM_WIN32(ERROR_DISK_FULL), StartProblem::ProfileUnusable, "WebViewUnavailable"},
        {HRESULT_FROM_WIN32(ERROR_INVALID_STATE), StartProblem::Other, "WebViewUnavailable"},
        {E_FAIL, StartProblem::Other, "WebViewUnavailable"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startProblemOf(c.result), c.problem) << hexadecimal(c.result);
        EXPECT_EQ(startFailureName(c.problem), c.failure);
    }
    EXPECT_EQ(hexadecimal(E_ACCESSDENIED), "0x80070005");
    EXPECT_EQ(hexadecimal(HRESULT_FROM_WIN32(ERROR_INVALID_STATE)), "0x8007139F");
    // The teacher and whoever helps read the code as Microsoft's pages write it.
    const std::string text = resultText(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(text.ends_with(" (0x80070002)")) << text;
    EXPECT_EQ(text.find("2147942402"), std::string::npos) << text;
}

using FocusChanged =
    Callback<ICoreWebView2FocusChangedEventHandler, &IID_ICoreWebView2FocusChangedEventHandler,
             ICoreWebView2Controller*, IUnknown*>;

// A handler lives while the web view holds it and goes, with what it
// captured, once its event is removed.
TEST(Subscriptions, RemoveEveryHandlerTheyAddedAndNothingOutlivesThem) {
    fakes::Controller controller;
    auto captured = std::make_shared<int>(0);
    {
        Subscriptions subscriptions;
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(subscriptions.add(&controller, &ICoreWebView2Controller::add_GotFocus,
                                        &ICoreWebView2Controller::remove_GotFocus,
                                        FocusChanged::make([captured](auto*, auto*) {
                                            ++*captured;
                                            return S_OK;
                                        })),
                      S_OK);
        }
        ASSERT_EQ(controller.gotFocus.size(), 2u);
        controller.gotFocus.front().second->Invoke(&controller, nullptr);
        EXPECT_EQ(*captured, 1);
        // Only the web view's references keep the handlers now.
        EXPECT_EQ(captured.use_count(), 3);
    }
    EXPECT_TRUE(controller.gotFocus.empty());
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace markhaven::shell::webview2
