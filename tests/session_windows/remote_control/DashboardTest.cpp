#include "tests/session_windows/remote_control/RemoteControlTest.h"

#include "core_ui/controls/OLTabView.h"
#include "session_base/screen/OLClientView.h"
#include "tests/support/StandInWebView.h"
#include "ui_base/web/WebView.h"

#include <thread>

namespace ol::test {
namespace {

using namespace testing;

class DashboardTest : public RemoteControlTest {
protected:
    enum Place { Bar, Navigation, Preview = Navigation };

    void toggle() const { clickToolbarItem(toolbar(), u"dashboard"_s); }

    QList<WebView*> webViews() const
    {
        QList<WebView*> views = window()->findChildren<WebView*>();
        views.removeIf([](const WebView* view) { return !view->isVisible(); });
        return views;
    }

    void callHost(Place place, const QString& name, const QVariantList& arguments = {}) const
    {
        StandInWebView::in(webViews().at(place))->callHost(name, arguments);
        settle();
    }

    OLDashboardViewModel& dashboard = *models.dashboardViewModel();
};

TEST_F(DashboardTest, ItCoversTheScreenAndHandsTheKeyboardBackHoweverItGoes)
{
    connect();
    auto* screen = find<OLClientView>(window());
    const std::function<void()> waysOut[] = {
        [this] { toggle(); },
        [this] { callHost(Bar, u"back"_s); },
        [this] { dashboard.dashboardEnabled.set(false); },
    };
    for (const auto& leave : waysOut) {
        toggle();
        EXPECT_TRUE(dashboard.dashboardVisible());
        EXPECT_FALSE(screen->isVisible());
        EXPECT_FALSE(toolbarButton(toolbar(), u"ctrlAltDel"_s)->isEnabled());

        leave();
        settle();
        EXPECT_THAT(webViews(), IsEmpty());
        EXPECT_FALSE(dashboard.dashboardVisible());
        EXPECT_TRUE(toolbarButton(toolbar(), u"ctrlAltDel"_s)->isEnabled());
        EXPECT_EQ(window()->focusWidget(), screen);
    }
    EXPECT_EQ(webEngine->pagesMade, 2);
}

TEST_F(DashboardTest, APageIsMadeOnceEvenIfItCallsItselfSomethingElse)
{
    struct Pages : OLDashboardNavigationViewModel {
        std::shared_ptr<OLDashboardPageViewModel> pageViewModelForIdentifier(const QString& identifier) override
        {
            const auto page = std::make_shared<OLDashboardPageViewModel>();
            page->identifier = identifier.toUpper();
            return identifier == u"missing" ? nullptr : page;
        }
    };
    const auto pages = std::make_shared<Pages>();
    models.dashboardViewModelComposition.navigationViewModelFactory.newNavigationViewModel = [pages] { return pages; };
    connect();
    toggle();

    std::thread([pages] {
        for (const QString& identifier : {u"a"_s, u"b"_s, u"a"_s, u"b"_s, u"missing"_s})
            pages->selectPageCallback(identifier);
        pages->selectPageCallback(std::nullopt);
    }).join();
    settle();

    const auto* tabs = find<OLTabView>(window());
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->selectedIdentifier(), u"b"_s);
}

TEST_F(DashboardTest, PagesSizeTheirPanelsWithinReason)
{
    connect();
    toggle();
    callHost(Bar, u"height"_s, {60});
    callHost(Navigation, u"width"_s, {150.4});
    EXPECT_EQ(webViews().at(Bar)->height(), 60);
    EXPECT_EQ(webViews().at(Navigation)->width(), 150);

    for (const double length : {-1.0, qQNaN(), qInf(), 1e12}) {
        callHost(Navigation, u"width"_s, {length});
        EXPECT_LT(window()->minimumSizeHint().width(), 1000);
    }
}

TEST_F(DashboardTest, ThePreviewGivesWayToPagesThatCanCloseTheSession)
{
    dashboard.shouldDisplayDashboardPreview.set(true);
    connect();
    toggle();
    EXPECT_EQ(tryFind<OLTabView>(window()), nullptr);
    callHost(Preview, u"back"_s);
    EXPECT_FALSE(dashboard.dashboardVisible());

    toggle();
    callHost(Preview, u"open"_s);
    callHost(Navigation, u"select"_s, {u"overview"_s});
    EXPECT_THAT(webViews(), SizeIs(3));

    NextBox question;
    callHost(Navigation, u"close"_s);
    EXPECT_TRUE(host->session->hasLeft());
}

} // namespace
} // namespace ol::test
