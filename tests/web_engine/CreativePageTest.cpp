/*
 * Loads creative pages from a loopback server through the web engine, and checks what the window
 * reports to its view model and whether it becomes visible. Each test routes a response, calls
 * load() with its address and reads the reports afterwards. The window shows itself only for a
 * page that arrived properly.
 */
#include "core_ui/windows/OLWindow.h"
#include "dialogs/creative/OLCreativeWindowController.h"
#include "sample_host/dialogs/creative/SampleCreativeViewModel.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Printers.h"

#include <QTest>

#include <gmock/gmock.h>

namespace ol {

namespace {

using sample::HttpResponse;
using testing::ElementsAre;

class CreativePage : public testing::Test {
protected:
    /// Pages are deleted late, and have to go before the engine does.
    void TearDown() override
    {
        controller.reset();
        sample::settle();
    }

    /// Returns when the window has reported something.
    void load(const QUrl& url)
    {
        viewModel->creativeURL.set(url);
        controller->window();
        // A failed ASSERT leaves only this function, so the test goes on; its own check of the
        // reports then fails as well.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !viewModel->reports.isEmpty(); }, 30'000));
    }

    const std::shared_ptr<sample::SampleCreativeViewModel> viewModel = make<sample::SampleCreativeViewModel>();
    // Refers into the view model, so it has to be declared after it.
    sample::LoopbackServer& server = viewModel->server;
    std::shared_ptr<OLCreativeWindowController> controller = make<OLCreativeWindowController>(
        viewModel, make<sample::SampleBlockRemoteInputViewModel>(), std::weak_ptr<OLWindowController>());
};

TEST_F(CreativePage, ShowsAnUntitledPageOfABareHost)
{
    // Removing the path leaves just host and port, and the request must still reach the route for
    // the root. As the page has no title, the window falls back to its own.
    load(server.route(u"/"_s, HttpResponse::page(u"<p>News</p>"_s)).adjusted(QUrl::RemovePath));
    EXPECT_THAT(viewModel->reports, ElementsAre(u"success"_s));
    EXPECT_TRUE(controller->isWindowVisible());
    EXPECT_EQ(controller->window()->title(), u"Orvalink"_s);
}

TEST_F(CreativePage, FollowsARedirect)
{
    load(server.route(u"/old"_s, HttpResponse::redirect(server.urlFor(u"/news"_s))));
    EXPECT_THAT(viewModel->reports, ElementsAre(u"success"_s));
    EXPECT_EQ(controller->window()->title(), u"News from Orvalink"_s);
}

TEST_F(CreativePage, StaysHiddenForAMissingPage)
{
    // Nothing is routed at this path, so the server answers 404.
    load(server.urlFor(u"/missing"_s));
    EXPECT_THAT(viewModel->reports, ElementsAre(u"404"_s));
    EXPECT_FALSE(controller->isWindowVisible());
}

TEST_F(CreativePage, StaysHiddenForAPageThatAsksWhoYouAre)
{
    load(server.route(u"/challenge"_s, HttpResponse::challenge(u"Who are you?"_s)));
    EXPECT_THAT(viewModel->reports, ElementsAre(u"401"_s));
    EXPECT_FALSE(controller->isWindowVisible());
}

TEST_F(CreativePage, ReportsASilentServerOnce)
{
    // Installed before the load starts, so that the time-out runs on the fake clock.
    const auto desktop = std::make_shared<test::FakeDesktop>();
    Desktop::replace(desktop);
    // Moves the clock on only when the request has arrived, so the time-out strikes a load that is
    // under way. Returning nothing leaves the request unanswered.
    load(server.route(u"/silent"_s, [&](const sample::HttpRequest&) {
        desktop->advance(viewModel->urlTimeoutInterval.get());
        return std::nullopt;
    }));
    // Time for the engine to tell of the stopped load.
    QTest::qWait(300);
    EXPECT_THAT(viewModel->reports, ElementsAre(u"timeout"_s));
    EXPECT_TRUE(controller->window()->isClosed());
}

} // namespace

} // namespace ol
