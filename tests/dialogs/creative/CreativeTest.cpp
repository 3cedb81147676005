#include "core_ui/windows/OLWindow.h"
#include "dialogs/creative/OLCreativeWindowController.h"
#include "sample_host/dialogs/creative/SampleCreativeViewModel.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "tests/support/UiTest.h"

namespace ol::test {

namespace {

using namespace std::chrono_literals;
using namespace testing;

class CreativeTest : public UiTest {
protected:
    // Replaces the controller of an earlier round and leaves the page unloaded. The result is null
    // if the window has no web view, as happens without an address.
    StandInWebView* start(const std::shared_ptr<OLWindowController>& mainWindow = {})
    {
        controller = make<OLCreativeWindowController>(viewModel, input, mainWindow);
        return StandInWebView::in(controller->window());
    }

    const std::shared_ptr<sample::SampleCreativeViewModel> viewModel = make<sample::SampleCreativeViewModel>();
    const std::shared_ptr<sample::SampleBlockRemoteInputViewModel> input =
        make<sample::SampleBlockRemoteInputViewModel>();
    std::shared_ptr<OLCreativeWindowController> controller;
};

TEST_F(CreativeTest, ShowsItselfOnlyForAGoodAnswer)
{
    // The cases stand at the edges: 200 and 399 are good, 199 and 400 are not. A status of 0
    // neither shows the window nor reports anything.
    const struct {
        int status;
        bool isShown;
        QStringList reports;
    } cases[] = {{200, true, {u"success"_s}},
                 {399, true, {u"success"_s}},
                 {400, false, {u"400"_s}},
                 {199, false, {u"199"_s}},
                 {0, false, {}}};

    for (const auto& [status, isShown, reports] : cases) {
        SCOPED_TRACE(status);
        // One view model serves all the rounds, so reports of the previous one must go.
        viewModel->reports.clear();
        start()->finishLoading(status);
        EXPECT_EQ(controller->isWindowVisible(), isShown);
        EXPECT_EQ(input->blockedWindowNumber.has_value(), isShown);
        EXPECT_EQ(viewModel->reports, reports);
        controller->close();
    }
}

TEST_F(CreativeTest, ALaterPageChangesTheTitleButNotTheDisplayTime)
{
    viewModel->creativeDisplayTimeoutInterval.set(10s);
    StandInWebView* page = start();
    page->finishLoading();
    EXPECT_EQ(controller->window()->title(), u"Orvalink"_s);
    EXPECT_EQ(controller->window()->size(), QSize(600, 400));

    // The time counts from the first page: 9 s before the link and 1 s after it make up the 10 s.
    // If the second page restarted the count, the window would still be open.
    desktop->advance(9s);
    ASSERT_TRUE(page->clickLink(QUrl(u"https://www.example.com/more"_s)));
    page->finishLoading(200, u"More"_s);
    EXPECT_EQ(controller->window()->title(), u"More"_s);

    desktop->advance(1s);
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_FALSE(input->blockedWindowNumber);
}

TEST_F(CreativeTest, AsASheetItOffersLinksToTheViewModelFirst)
{
    // This setting and the main window passed to start() together turn the creative into a sheet,
    // which also has its own size.
    viewModel->displayInMainWindow.set(true);
    const auto main = stage.show(new QWidget, {700, 500});
    StandInWebView* page = start(main);
    page->finishLoading();
    EXPECT_EQ(main->window()->attachedSheet(), controller->window());
    EXPECT_EQ(controller->window()->size(), QSize(445, 380));

    // False means that the page does not follow the link. The two refused clicks leave a single
    // redirect report.
    EXPECT_FALSE(page->clickLink(QUrl(u"file:///etc/hosts"_s)));
    EXPECT_FALSE(page->clickLink({}));
    EXPECT_THAT(viewModel->reports, ElementsAre(u"success"_s, u"redirect"_s));

    // The view model answers this address by closing the sheet, which also lifts the block on
    // input.
    EXPECT_FALSE(page->clickLink(viewModel->server.urlFor(u"/action/close"_s)));
    EXPECT_EQ(main->window()->attachedSheet(), nullptr);
    EXPECT_FALSE(input->blockedWindowNumber);
}

TEST_F(CreativeTest, ClosedWhileLoadingItNeverComesBack)
{
    StandInWebView* page = start();
    controller->closeCreative();
    page->finishLoading();
    // A minute is well past the 20 s after which a silent page times out, so a timer left running
    // would add a report.
    desktop->advance(1min);

    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_FALSE(input->blockedWindowNumber);
    EXPECT_THAT(viewModel->reports, IsEmpty());
}

TEST_F(CreativeTest, ClosesWithoutAnAnswerOrAnAddress)
{
    start();
    desktop->advance(20s);
    EXPECT_TRUE(controller->window()->isClosed());
    EXPECT_THAT(viewModel->reports, ElementsAre(u"timeout"_s));

    // With no address there is nothing to wait for: the window is closed as soon as start()
    // returns, without the clock moving.
    viewModel->creativeURL.set(std::nullopt);
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(controller->window()->isClosed());
}

} // namespace

} // namespace ol::test
