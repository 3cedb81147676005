#include "os_permissions/OLOSPermissionsServerUserInteractions.h"
#include "os_permissions/OLOSPermissionsUserStartupCheckUserInteractions.h"
#include "sample_host/os_permissions/SampleOSPermissions.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol::test {
namespace {

using enum OLOSPermissionKind;
using enum OLOSPermissionStatus;
using testing::IsEmpty;

class OSPermissionsTest : public UiTest {
protected:
    std::weak_ptr<OLWindowController> openWindow()
    {
        const auto controller = windowFactory->newWindowControllerWithViewModel(viewModelFactory.newViewModel());
        controller->showWindow();
        settle();
        return controller;
    }

    std::shared_ptr<OLUserInteractions> checkAtStartup()
    {
        return OLOSPermissionsUserStartupCheckUserInteractionsFactory(viewModelFactory, windowFactory)
            .newUserInteraction();
    }

    std::shared_ptr<OLUserInteractions>
    startSession(const std::shared_ptr<OLOSPermissionsServerConnectorViewModel>& connector)
    {
        return OLOSPermissionsServerUserInteractionsFactory({[connector] { return connector; }}, windowFactory,
                                                            make<OLMessageBoxFactoryImpl>())
            .newUserInteraction();
    }

    static bool isWindowOpen()
    {
        settle();
        return shows(nullptr, u"System permissions"_s);
    }

    const std::shared_ptr<sample::SampleSystemPermissions> system = make<sample::SampleSystemPermissions>();
    const OLOSPermissionsViewModelFactory viewModelFactory = sample::osPermissionsViewModelFactory(system);
    const std::shared_ptr<OLOSPermissionsWindowControllerFactory> windowFactory =
        make<OLOSPermissionsWindowControllerFactoryImpl>();
};

TEST_F(OSPermissionsTest, TheWindowLeadsToEveryPermissionAndLivesUntilItIsClosed)
{
    system->permissions = {{ScreenRecording, NotAsked}, {FileAccess, Denied}};
    const auto controller = openWindow();

    click(nullptr, u"Allow: Screen recording"_s);
    EXPECT_EQ(system->permissions[0].status, Granted);

    QWidget* settingsButton = findButton(nullptr, u"Open settings: Files and folders"_s);
    click(settingsButton);
    EXPECT_EQ(desktop->privacySettingsRequests, 1);

    focus(settingsButton);
    desktop->advance(OLOSPermissionsWindowController::refreshInterval);
    settle();
    EXPECT_TRUE(findButton(nullptr, u"Open settings"_s)->hasFocus());

    system->permissions[1].status = Granted;
    desktop->advance(OLOSPermissionsWindowController::refreshInterval);
    settle();
    EXPECT_TRUE(shows(nullptr, u"Everything is allowed"_s));

    click(nullptr, u"Close"_s);
    EXPECT_TRUE(controller.expired());
}

TEST_F(OSPermissionsTest, TheStartupCheckOpensTheWindowOnlyWhileSomethingIsMissing)
{
    const struct {
        OLOSPermissionStatus first;
        OLOSPermissionStatus second;
        bool opens;
    } cases[] = {{NotAsked, Denied, true}, {Granted, Denied, true}, {Granted, Granted, false}};

    for (const auto& [first, second, opens] : cases) {
        system->permissions = {{ScreenRecording, first}, {RemoteInput, second}};
        const auto interaction = checkAtStartup();
        EXPECT_EQ(isWindowOpen(), opens);
        interaction->teardownUserInteraction();
        EXPECT_FALSE(isWindowOpen());
    }
}

TEST_F(OSPermissionsTest, TheStartupCheckCanBeCalledOffAndTurnedOff)
{
    auto interaction = checkAtStartup();
    interaction->teardownUserInteraction();
    EXPECT_FALSE(isWindowOpen());

    interaction = checkAtStartup();
    ASSERT_TRUE(isWindowOpen());
    click(nullptr, u"Remind me at start-up"_s);
    interaction = checkAtStartup();
    EXPECT_FALSE(isWindowOpen());
}

TEST_F(OSPermissionsTest, ASessionAnnouncesEachMissingPermissionOnceAndOffersTheWindow)
{
    const auto connector = make<sample::SampleOSPermissionsServerConnectorViewModel>(system);
    const auto interaction = startSession(connector);
    settle();
    EXPECT_TRUE(shownBox().message.contains(u"Screen recording"_s));
    shownBox().pressEscape();
    EXPECT_FALSE(isWindowOpen());

    connector->delegate.lock()->showMissingPermission(ScreenRecording);
    EXPECT_THAT(shownBoxes(), IsEmpty());

    connector->delegate.lock()->showMissingPermission(RemoteInput);
    shownBox().press(u"Review permissions"_s);
    EXPECT_TRUE(isWindowOpen());
}

TEST_F(OSPermissionsTest, TheEndOfASessionClosesItsBox)
{
    auto interaction = startSession(make<sample::SampleOSPermissionsServerConnectorViewModel>(system));
    settle();
    ASSERT_EQ(shownBoxes().size(), 1);
    interaction.reset();
    EXPECT_THAT(shownBoxes(), IsEmpty());
    EXPECT_FALSE(isWindowOpen());
}

} // namespace
} // namespace ol::test
