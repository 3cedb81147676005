/*
 * Loads pages from a loopback server into the sign-in browser's real web view and checks which
 * outcomes reach the view model as a cancellation. The fixture builds the fake desktop, the
 * server, the view model, the browser and its dialog in member order; a test then registers
 * routes, loads them through `load` and waits for a title with `showsPage`. Pages load in real
 * time, whereas the time-out follows the fake desktop's clock, which the tests move with
 * `advance`.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/windows/Application.h"
#include "dialogs/sign_in/OLSSOBrowserViewController.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/ui_base/web/LoopbackServer.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Printers.h"
#include "ui_base/web/WebView.h"

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using sample::HttpRequest;
using sample::HttpResponse;
using sample::waitUntil;

struct CountingViewModel : OLSSOBrowserViewModel {
    void cancelSSO() override { ++cancellations; }

    int cancellations = 0;
};

// The engine logs warnings as it starts, so these tests do without UiTest.
class RealSingleSignOn : public testing::Test {
protected:
    RealSingleSignOn() { dialog->showWindow(); }

    // The windows and the objects behind them go first, and the event loop settles, before the
    // former desktop returns. Work they left queued therefore still meets the fake one.
    ~RealSingleSignOn() override
    {
        Application::closeAllWindows();
        dialog.reset();
        browser.reset();
        sample::settle();
        Desktop::replace(previousDesktop);
    }

    void load(const QUrl& address)
    {
        viewModel->ssoLoginUrl.set(address);
        browser->loadSSOURL();
    }

    bool showsPage(const QString& title) const
    {
        const auto* view = static_cast<WebView*>(browser->view());
        return waitUntil([&] { return !view->isLoading() && view->title() == title; });
    }

    /// Takes requests and never answers them.
    QUrl silentAddress()
    {
        // The flag tells a test that the request has reached the server, which the page itself
        // cannot show as it never gets an answer.
        return server.route(u"/silent"_s, [this](const HttpRequest&) {
            wasAsked = true;
            return std::nullopt;
        });
    }

    const std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    // Members are initialised in this order, so the fake desktop is in place by the time the
    // browser and its dialog are made.
    const std::shared_ptr<Desktop> previousDesktop = Desktop::replace(desktop);
    sample::LoopbackServer server;
    bool wasAsked = false;
    const std::shared_ptr<CountingViewModel> viewModel = std::make_shared<CountingViewModel>();
    std::shared_ptr<OLSSOBrowserViewController> browser = make<OLSSOBrowserViewController>(viewModel);
    std::shared_ptr<OLWindowController> dialog = make<OLViewContainerWindowController>(browser);
};

TEST_F(RealSingleSignOn, FollowsARedirectWithItsCookieAndStartsEachLoadWithout)
{
    QList<QByteArray> cookies;
    const QUrl form = server.route(u"/form"_s, [&](const HttpRequest& request) {
        cookies.append(request.headers.value("cookie"));
        return HttpResponse::page(u"<title>Form</title>"_s);
    });
    HttpResponse redirect = HttpResponse::redirect(form);
    redirect.headers.append("Set-Cookie: session=1");

    load(server.route(u"/start"_s, redirect));
    EXPECT_TRUE(showsPage(u"Form"_s));
    load(form);
    EXPECT_TRUE(showsPage(u"Form"_s));

    // The first request followed the redirect and brings the cookie set there. The second is a
    // load of its own and brings none.
    EXPECT_THAT(cookies, testing::ElementsAre("session=1", ""));
    EXPECT_EQ(viewModel->cancellations, 0);
}

TEST_F(RealSingleSignOn, NeitherASupersededLoadNorAnErrorPageIsAFailure)
{
    load(silentAddress());
    // Once the server has been asked, the first load is certainly under way, so the next one
    // replaces it in mid-flight.
    ASSERT_TRUE(waitUntil([this] { return wasAsked; }));
    load(server.route(u"/gone"_s, HttpResponse{404, "<title>Gone</title>Ask your administrator"}));
    EXPECT_TRUE(showsPage(u"Gone"_s));
    load(server.route(u"/challenge"_s, HttpResponse::challenge(u"<title>Who are you?</title>"_s)));
    EXPECT_TRUE(showsPage(u"Who are you?"_s));

    // This is twice the 30 seconds that the time-out takes, so a timer left over from one of the
    // three loads would have gone off by now.
    desktop->advance(60s);
    EXPECT_EQ(viewModel->cancellations, 0);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(RealSingleSignOn, NoAnswerIsOneTimeOut)
{
    load(silentAddress());
    ASSERT_TRUE(waitUntil([this] { return wasAsked; }));
    desktop->advance(29s);
    EXPECT_EQ(viewModel->cancellations, 0);
    // This second completes the 30 that bring up the box.
    desktop->advance(1s);
    sample::settle();
    EXPECT_EQ(shownBox().title, QString(L10nGlobal::IDS_BROWSER_TIMEOUT));
    shownBox().pressDefault();

    // The wait ends early as soon as the count is anything but 1, so a missing cancellation fails
    // the test just as a second one within 300 ms does.
    EXPECT_FALSE(waitUntil([this] { return viewModel->cancellations != 1; }, 300ms));
}

} // namespace
} // namespace ol::test
