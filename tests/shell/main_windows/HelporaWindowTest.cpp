/*
 * Tests the Helpora main window from outside: it clicks and reads the shown window while it
 * changes the sample view model behind it or calls the window through its visibility delegate. The
 * fixture builds the host, the view model, a mocked way to the preferences and the controller, and
 * shows the window before each test starts. What the tests expect to see therefore comes from the
 * sample data, and changes that need a turn of the event loop are followed by a settle.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/OLImageView.h"
#include "core_ui/theme/Theme.h"
#include "foundation/CommonTexts.h"
#include "sample_host/shell/main_windows/SampleModuleViewModels.h"
#include "sample_host/ui_base/SampleCustomization.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "shell/main_windows/OLMainWindowHOController.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

struct MockPreferencesMediator : sample::SamplePreferencesMediator {
    MOCK_METHOD(void, openPreferences, (), (override));
};

class HelporaWindowTest : public UiTest {
protected:
    HelporaWindowTest() { stage.show(controller); }

    // The view model holds its delegate weakly, so this is locked afresh for each call. The tests
    // use the result unchecked, which needs the controller to be alive.
    std::shared_ptr<OLMainWindowVisibilityDelegate> visibility() const
    {
        return viewModel->visibilityViewModel->delegate.lock();
    }

    // The order of these members matters: each is built from those above it, and the window is a
    // plain pointer that is good only as long as the controller keeps it.
    const std::shared_ptr<sample::SampleHost> host = make<sample::SampleHost>();
    const std::shared_ptr<sample::SampleHelporaViewModel> viewModel = make<sample::SampleHelporaViewModel>(*host);
    const std::shared_ptr<MockPreferencesMediator> preferences = make<MockPreferencesMediator>();
    const std::shared_ptr<OLWindowController> controller =
        OLMainWindowHOControllerFactory(viewModel, preferences).newWindowController();
    OLWindow* const window = controller->window();
};

TEST_F(HelporaWindowTest, ShowsTheCredentialsAndMakesANewPassword)
{
    const auto& password = viewModel->rcViewModel->orvalinkPassword;
    // A copy, since `password` refers to the live value, which the click below replaces.
    const QString first = password.get();
    EXPECT_TRUE(shows(window, u"482 915 307"_s));
    EXPECT_TRUE(shows(window, first));
    EXPECT_TRUE(shows(window, u"Online"_s));

    click(window, L10nGlobal::IDS_NEW_PASSWORD);
    EXPECT_FALSE(shows(window, first));
    EXPECT_TRUE(shows(window, password.get()));
}

TEST_F(HelporaWindowTest, OffersANewPasswordOnlyWhileTheHostDoes)
{
    auto& incoming = *viewModel->rcViewModel;
    const QWidget* refresh = findButton(window, L10nGlobal::IDS_NEW_PASSWORD);

    // Each condition is switched off while the other holds, and is restored before the next turn.
    // So the button turns out to need both of them.
    for (Observable<bool>* condition : {&incoming.hasDynamicPassword, &incoming.rcIncomingConnectionControlsEnabled}) {
        condition->set(false);
        EXPECT_FALSE(refresh->isEnabled());
        condition->set(true);
        EXPECT_TRUE(refresh->isEnabled());
    }
    incoming.showCreateNewRandomPassword.set(false);
    EXPECT_FALSE(refresh->isVisible());
}

TEST_F(HelporaWindowTest, OpensThePreferences)
{
    // Has to be set before the click. Without a count it demands exactly one call.
    EXPECT_CALL(*preferences, openPreferences);
    click(window, L10nGlobal::IDS_PREFERENCES);
}

TEST_F(HelporaWindowTest, ClosingQuitsOnceAndEscapeDoesNot)
{
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(terminations, 0);

    window->performClose();
    // Closing again after the window has already closed must not ask to quit a second time, so the
    // count stays at 1.
    controller->close();
    EXPECT_EQ(terminations, 1);
}

TEST_F(HelporaWindowTest, TakesACustomersLookEvenInTheDarkTheme)
{
    // The dark theme is set and checked first, so that the light one found later can only come
    // from the customization.
    desktop->appearance.set(Appearance::Dark);
    settle();
    ASSERT_EQ(Theme::appearanceOf(window), Appearance::Dark);
    const auto* logo = find<OLImageView>(window);
    EXPECT_FALSE(logo->icon().isNull());

    auto& customization = *viewModel->customizationProperties;
    sample::customize(customization);
    settle();

    const QImage picture = window->grab().toImage();
    EXPECT_EQ(Theme::appearanceOf(window), Appearance::Light);
    // One pixel in from the left edge, the middle of the height lies on the customer's background,
    // while two pixels above the bottom the window keeps the light theme's own colour.
    EXPECT_EQ(picture.pixelColor(1, picture.height() / 2), customization.backgroundColor.get());
    EXPECT_EQ(picture.pixelColor(1, picture.height() - 2), Theme::color(ColorRole::Window, Appearance::Light));
    // Qt gives copies of an unchanged image the same cache key, so this tells that it is the
    // customer's logo without comparing pixels.
    EXPECT_EQ(logo->icon().cacheKey(), customization.customLogoImage.get().cacheKey());
    EXPECT_EQ(window->title(), customization.title.get());
}

TEST_F(HelporaWindowTest, ComesAndGoesAsTheHostAsks)
{
    visibility()->miniaturizeMainWindow();
    EXPECT_TRUE(window->isMinimized());
    visibility()->deminiaturizeMainWindow();
    EXPECT_TRUE(window->isOnScreen());

    window->orderOut();
    visibility()->showMainWindow();
    EXPECT_TRUE(window->isOnScreen());
}

TEST_F(HelporaWindowTest, KeepsTheNameOfARunningApplicationOnOneLine)
{
    // Made before the alert is caused, since it catches the box that shows next.
    NextBox alert;
    visibility()->showRunningAlertForApp(u"Orvalink Keeper 2"_s);

    EXPECT_TRUE(alert.isModal);
    // The spaces within the name have become no-break spaces, so a line cannot end inside it. The
    // one before "is" stays an ordinary space, where the text may wrap.
    EXPECT_TRUE(alert.message.startsWith(u"Orvalink\u00A0Keeper\u00A02 is"));
}

} // namespace
} // namespace ol::test
