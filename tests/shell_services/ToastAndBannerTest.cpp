/*
 * Tests the toast and the notification banner through their real widgets. The toast tests change a
 * sample view model and check that texts and colours follow, also as painted pixels in both
 * themes. The banner tests share a fixture that puts the banner in a small window and logs each
 * handler that runs. Sliding takes time, so they wait for a height or advance the test desktop's
 * clock before they check the outcome.
 */
#include "core_ui/controls/OLLabel.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "sample_host/shell_services/SampleToastViewModel.h"
#include "shell_services/banner/OLNotificationBanner.h"
#include "shell_services/toast/OLToastViewController.h"
#include "shell_services/toast/ToastTexts.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/UiTest.h"

#include <QAbstractButton>
#include <QTest>

#include <cmath>

namespace ol::test {
namespace {

using testing::ElementsAre;

using ToastTest = UiTest;

TEST_F(ToastTest, FollowsItsViewModelAndLeavesClosingToIt)
{
    const auto viewModel = make<sample::SampleToastViewModel>(OLToastMessageType::Authenticating);
    const auto controller = make<OLToastViewController>(viewModel);
    auto* view = qobject_cast<OLColoredView*>(controller->view());
    view->show();
    EXPECT_TRUE(shows(view, L10nGlobal::IDS_CONNECTING_STATE_TITLE_CONNECTING));
    EXPECT_TRUE(shows(view, L10nGlobal::IDS_STATUS_AUTHENTICATING));

    // A title type outside the known ones must clear the old title, not leave it standing.
    viewModel->titleType.set(static_cast<OLToastTitleType>(99));
    viewModel->messageType.set(OLToastMessageType::ModeNotSupported);
    viewModel->colorType.set(OLToastColorType::Red);
    EXPECT_FALSE(shows(view, L10nGlobal::IDS_CONNECTING_STATE_TITLE_CONNECTING));
    EXPECT_TRUE(shows(view, L10nGlobal::IDS_STATUS_MODE_NOT_SUPPORTED));
    // rgb() leaves out the alpha, so a translucent ground passes as long as its base colour is the
    // theme's.
    EXPECT_EQ(view->color().rgb(), Theme::color(ColorRole::Bad).rgb());
    viewModel->colorType.set(OLToastColorType::Clear);
    EXPECT_FALSE(view->color().isValid());

    // The click only tells the view model. The view stays visible until whoever listens to the
    // model takes it away.
    click(findButton(view, L10nGlobal::IDS_CLOSE));
    EXPECT_TRUE(viewModel->isClosed());
    EXPECT_TRUE(view->isVisible());
}

TEST_F(ToastTest, YellowAndRedReadAsSuchInBothThemesUnderReadableText)
{
    const auto viewModel = make<sample::SampleToastViewModel>(OLToastMessageType::Authenticating);
    const auto controller = make<OLToastViewController>(viewModel);
    QWidget* view = controller->view();
    view->show();
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
        Theme::setAppearanceOverride(appearance);
        settle();
        // Reads the colour from the painted picture, a little in from the left edge at mid height,
        // so the checks judge what appears on screen and not the value that was set.
        const auto ground = [&](OLToastColorType type) {
            viewModel->colorType.set(type);
            return view->grab().toImage().pixelColor(Gap::Tiny, view->height() / 2);
        };
        const QColor yellow = ground(OLToastColorType::Yellow);
        const QColor red = ground(OLToastColorType::Red);

        EXPECT_GE(yellow.hslHue(), 40) << yellow.name().toStdString();
        EXPECT_LE(yellow.hslHue(), 60) << yellow.name().toStdString();
        EXPECT_GE(yellow.hslSaturation(), 100) << yellow.name().toStdString();
        const int hueApart = std::abs(yellow.hslHue() - red.hslHue());
        // Hue is an angle, so the distance is taken the shorter way round: yellow at 50 and red at
        // 355 differ by 305 directly but by 55 through zero, which passes.
        EXPECT_GE(std::min(hueApart, 360 - hueApart), 45) << red.name().toStdString();
        for (const QColor& color : {yellow, red})
            EXPECT_GE(contrast(color, Theme::color(ColorRole::Text, view)), 4.5) << color.name().toStdString();
    }
}

class BannerTest : public UiTest {
protected:
    BannerTest()
    {
        window->resize(400, 200);
        window->show();
    }

    Callback<void()> noting(const QString& event)
    {
        return [this, event] { events.append(event); };
    }

    // Showing starts a slide, so this runs the event loop until the banner has grown to the footer
    // height. A failed ASSERT leaves only this helper, and the calling test goes on.
    void showAndWait(const OLNotificationConfig& config)
    {
        banner->show(config);
        ASSERT_TRUE(QTest::qWaitFor([this] { return banner->height() >= Metric::FooterHeight; }));
    }

    QColor background() const { return banner->grab().toImage().pixelColor(0, 0); }

    QStringList events;
    // Must stay above `window`, whose initialiser puts the banner into its column: members are
    // initialised in the order of their declaration.
    OLNotificationBanner* banner = new OLNotificationBanner;
    std::unique_ptr<QWidget> window{ui::Column{banner, ui::stretch}.widget()};
};

TEST_F(BannerTest, EachButtonCallsItsHandlerAndOnlyClosingHides)
{
    OLNotificationConfig config{.message = u"News"_s,
                                .dismissible = true,
                                .clickable = true,
                                .link = {{u"First"_s, noting(u"first"_s)}},
                                .secondaryLink = {{u"Second"_s, noting(u"second"_s)}},
                                .bannerClickHandler = noting(u"message"_s),
                                .bannerDismissHandler = noting(u"dismissed"_s)};
    showAndWait(config);
    // Only a handler differs now, which does not make it another configuration. The first handler
    // must stay in place, so the log below expects "message" and not this text.
    config.bannerClickHandler = noting(u"handler of an equal configuration"_s);
    banner->show(config);

    for (const QString& name : {u"News"_s, u"First"_s, u"Second"_s})
        click(findButton(banner, name));
    EXPECT_TRUE(banner->isShown());
    QAbstractButton* close = findButton(banner, L10nGlobal::IDS_CLOSE);
    click(close);
    // click() needs no visible button or mouse position, so it reaches the button while the banner
    // slides out. Even so, "dismissed" may be logged only once.
    close->click();

    EXPECT_THAT(events, ElementsAre(u"message", u"first", u"second", u"dismissed"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner->height() == 0 && !close->isVisible(); }));
    showAndWait(config);
}

TEST_F(BannerTest, ChangesInPlaceForTheSameMessageAndSlidesOutFirstForAnother)
{
    showAndWait({.message = u"One"_s});
    banner->show({.message = u"One"_s, .type = OLNotificationType::Warning});
    EXPECT_EQ(background(), QColor(252, 200, 39));
    Theme::setAppearance(window.get(), Appearance::Dark);
    EXPECT_EQ(background(), QColor(199, 153, 45));

    banner->show({.message = u"Two"_s});
    // The old text stays readable during the slide out, though the banner already counts as not
    // shown. The new configuration takes over once the slide's duration has passed.
    EXPECT_FALSE(banner->isShown());
    EXPECT_TRUE(shows(banner, u"One"_s));
    desktop->advance(OLNotificationBanner::SlideDuration);
    EXPECT_EQ(banner->config().message, u"Two");

    banner->hide(false);
    EXPECT_EQ(banner->height(), 0);
    banner->show({});
    EXPECT_FALSE(banner->isShown());
}

TEST_F(BannerTest, ALongMessageElidesAndLeavesTheWindowAlone)
{
    // The message is 320 characters long in a window 400 wide. The label has to give way, not the
    // window or the link button.
    showAndWait({.message = u"A long message. "_s.repeated(20), .link = {{u"Link"_s, noting(u"link"_s)}}});

    EXPECT_EQ(window->width(), 400);
    EXPECT_TRUE(banner->findChild<OLLabel*>()->isElided());
    EXPECT_LE(findButton(banner, u"Link"_s)->geometry().right(), banner->width() - Gap::Small);
}

} // namespace
} // namespace ol::test
