/*
 * Runs the module editions on a sample host and judges them from the outside, by the windows on
 * screen, the menus, the status item and the number of terminations. Most tests start an edition
 * through the fixture's host, act on it with clicks, keys and menu choices, and then look at the
 * host's view models or the test desktop. One test drives a menu controller by itself, and the
 * last goes through the sample launcher.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/menus/MainMenu.h"
#include "foundation/CommonTexts.h"
#include "os_permissions/OLOSPermissionsWindowController.h"
#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "sample_host/shell/LaunchEdition.h"
#include "sample_host/shell/editions/SampleModuleHost.h"
#include "shell/editions/OLUIMainKeeper.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_menus/ModuleMenuController.h"
#include "shell/main_menus/StandardMenus.h"
#include "shell/main_windows/ModuleWindowTexts.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using namespace L10nGlobal;

qsizetype numberOfShownWindows()
{
    return std::ranges::count_if(Application::windows(), &OLWindow::isOnScreen);
}

// Recognises the window by the type of its controller, so it does not depend on a title. Null if
// none is on screen.
OLWindow* shownPermissionsWindow()
{
    for (OLWindow* window : Application::windows()) {
        if (window->isOnScreen()
            && std::dynamic_pointer_cast<OLOSPermissionsWindowController>(window->windowController()))
            return window;
    }
    return nullptr;
}

class ModuleEditionsTest : public UiTest {
protected:
    // Needs an edition that was started through `host`, as there is no user interface to ask
    // before that.
    OLWindow* mainWindow() const { return host->userInterface->mainWindowControllerForAppDelegate()->window(); }
    // Needs a status item with a menu; both pointers are followed unchecked.
    OLMenu& statusMenu() const { return *qobject_cast<OLMenu*>(desktop->statusItem()->menu); }

    // Expects the delegate to answer before checkLegality() returns. If it has not, value() throws
    // and the test fails instead of reading a made-up answer.
    bool isLegal() const
    {
        std::optional<bool> answer;
        host->uiMainViewModel->delegate.lock()->checkLegality([&](bool isVisible) { answer = isVisible; });
        return answer.value();
    }

    // Called before an edition starts, so that its first look at the permissions already finds the
    // denied one. Just the first permission changes, and granting it again undoes this.
    void denyAPermission() const
    {
        desktop->hasPermissionChecks.set(true);
        host->systemPermissions->permissions.first().status = OLOSPermissionStatus::Denied;
    }

    const std::shared_ptr<sample::SampleModuleHost> host = make<sample::SampleModuleHost>();
};

TEST_F(ModuleEditionsTest, HelporaCountsAsSeenWhileItsWindowIsShownOrMinimised)
{
    host->startHelpora(stage);
    EXPECT_TRUE(isLegal());
    EXPECT_TRUE(MainMenu::current()->itemWithTag(editMenuTag));

    host->userInterface->minimizeMainWindow();
    // Becoming active must leave a minimised window alone, while the request to reopen below
    // brings it back.
    host->userInterface->applicationDidBecomeActive();
    EXPECT_TRUE(mainWindow()->isMinimized());
    EXPECT_TRUE(isLegal());
    EXPECT_TRUE(host->userInterface->applicationShouldHandleReopen());
    EXPECT_TRUE(mainWindow()->isOnScreen());

    // A hidden window, unlike a minimised one, does not count as seen, and becoming active shows
    // it again.
    mainWindow()->orderOut();
    EXPECT_FALSE(isLegal());
    host->userInterface->applicationDidBecomeActive();
    EXPECT_TRUE(isLegal());
}

TEST_F(ModuleEditionsTest, CopyReachesAControlThatDoesNotClaimItsKeysOnce)
{
    struct Control : QWidget {
        using QWidget::QWidget;
        // Counts key presses that match Copy. The control does not claim the key in advance, so
        // the Edit menu's shortcut gets it first: a count of 0 would mean that the menu swallowed
        // it, and 2 that it arrived by both ways.
        void keyPressEvent(QKeyEvent* event) override { copies += event->matches(QKeySequence::Copy); }
        int copies = 0;
    };
    host->startHelpora(stage);
    auto* control = new Control(mainWindow());
    control->show();
    control->setFocus();
    // The focus comes with later events, and a key pressed before then could miss the control.
    ASSERT_TRUE(waitUntil([&] { return control->hasFocus(); }));

    pressKey(control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(control->copies, 1);
}

TEST_F(ModuleEditionsTest, AHostMayTearDownFromWithinItsOwnTermination)
{
    // A user interface that was never activated, with no factories at all, must also bear a
    // teardown.
    make<OLUIMainKeeper>(MainUserInterface::Dependencies{}, nullptr)->teardown();

    host->startHelpora(stage);
    host->preferencesMediator->openPreferences();
    Application::setTerminateHandler([this] {
        ++terminations;
        host->userInterface->teardown();
    });
    // Closing the main window terminates, and the handler tears down while that close is still
    // under way. The calls after it must find nothing left to do, and the preferences window
    // opened above has to be gone too.
    mainWindow()->performClose();
    host->userInterface->teardown();
    host->userInterface->applicationDidBecomeActive();

    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(numberOfShownWindows(), 0);
    EXPECT_FALSE(MainMenu::current());
    Application::setTerminateHandler([] {});
}

TEST_F(ModuleEditionsTest, KeeperLivesInItsStatusItem)
{
    host->startKeeper(stage);
    EXPECT_FALSE(mainWindow()->isVisible());
    // The main window is hidden here, so it is the status item that makes the edition count as
    // seen.
    EXPECT_TRUE(isLegal());

    chooseMenuItem(statusMenu(), {IDS_MAIN_MENU_SHOW_MAIN_WINDOW});
    EXPECT_TRUE(mainWindow()->isOnScreen());
    // The main window is on screen at this point, yet without the status item the edition no
    // longer counts as seen.
    desktop->statusItem()->shown = false;
    EXPECT_FALSE(isLegal());

    // Closing the window leaves the keeper running; the menu's exit entry further down is what
    // terminates it.
    mainWindow()->performClose();
    EXPECT_EQ(terminations, 0);
    chooseMenuItem(statusMenu(), {IDS_MAIN_MENU_OPEN_LOG_FILES});
    EXPECT_EQ(desktop->revealedFiles.size(), 1);
    chooseMenuItem(statusMenu(), {IDS_EXIT});
    EXPECT_EQ(terminations, 1);

    host->userInterface->teardown();
    EXPECT_FALSE(desktop->statusItem());
}

TEST_F(ModuleEditionsTest, TheBadgeStaysUntilThePermissionsWindowClosesWithAllGranted)
{
    denyAPermission();
    // Keeps the permissions window from coming up by itself, so that the menu entry is what opens
    // it.
    host->systemPermissions->checksAtStartup = false;
    host->startKeeper(stage);
    settle();
    // Reference picture of the icon with its badge. Switching to monochrome and back must give
    // exactly this picture again, which shows that the badge outlasts a change of icon.
    const QImage badged = desktop->statusItem()->icon.pixmap(32).toImage();

    host->outsideEvents->cause(u"Monochrome status icon"_s);
    EXPECT_NE(desktop->statusItem()->icon.pixmap(32).toImage(), badged);
    host->outsideEvents->cause(u"Coloured status icon"_s);
    EXPECT_EQ(desktop->statusItem()->icon.pixmap(32).toImage(), badged);

    const QString warning = IDS_OSPERMISSION_MENU() + u" \u26A0\uFE0F"_s;
    chooseMenuItem(statusMenu(), {warning});
    const qsizetype windows = numberOfShownWindows();
    // Choosing the entry again must reuse the window that is already open, so the count stays the
    // same.
    chooseMenuItem(statusMenu(), {warning});
    EXPECT_EQ(numberOfShownWindows(), windows);

    host->systemPermissions->permissions.first().status = OLOSPermissionStatus::Granted;
    ASSERT_TRUE(shownPermissionsWindow());
    // Closing the window is what makes the edition look at the permissions again: the entry loses
    // its warning sign and the icon no longer equals the badged picture.
    shownPermissionsWindow()->performClose();
    settle();
    EXPECT_TRUE(findMenuItem(statusMenu(), {IDS_OSPERMISSION_MENU}));
    EXPECT_NE(desktop->statusItem()->icon.pixmap(32).toImage(), badged);
}

TEST_F(ModuleEditionsTest, HelporaChecksThePermissionsAtStartUpAndPromptaidDoesNot)
{
    denyAPermission();
    host->startPromptaid(stage);
    settle();
    EXPECT_FALSE(shownPermissionsWindow());

    // A second host with a copy of the first one's permissions, so that the edition is what
    // differs between the two outcomes.
    const auto other = make<sample::SampleModuleHost>();
    *other->systemPermissions = *host->systemPermissions;
    other->startHelpora(stage);
    settle();
    EXPECT_TRUE(shownPermissionsWindow());
}

TEST_F(ModuleEditionsTest, AMenuOpensEachWindowOnceAndTakesThemAlong)
{
    auto menu = OLUIMainMenuHelporaViewControllerFactory(
                    {}, {.aboutDialogViewModelFactory = sample::SampleAboutViewModel::factory(),
                         .feedbackWindowControllerFactory = host->feedbackWindowControllerFactory})
                    .newMainMenuViewController();
    menu->activateMainMenu();
    // The controller was given nothing for permissions, so its menu has no entry for them.
    EXPECT_FALSE(findMenuItem(*MainMenu::current(), {IDS_ORVALINK_TITLE, IDS_OSPERMISSION_MENU}));
    // Two rounds over two entries make four choices, which must leave two windows and not four.
    for (int round = 0; round < 2; ++round) {
        chooseMainMenuItem({IDS_ORVALINK_TITLE, IDS_APP_MENU_ABOUT_HO});
        chooseMainMenuItem({IDS_MAIN_MENU_HELP, IDS_MAIN_MENU_FEEDBACK});
    }
    EXPECT_EQ(numberOfShownWindows(), 2);

    // The controller owns the windows it opened, so releasing it closes them and takes the main
    // menu down.
    menu.reset();
    EXPECT_EQ(numberOfShownWindows(), 0);
    EXPECT_FALSE(MainMenu::current());
}

TEST_F(ModuleEditionsTest, TheEditMenuActsOnTheFocusedField)
{
    const auto join = host->startMeetgate(stage)->joinMeetingViewModel;
    QLineEdit* name = findField(mainWindow(), IDS_MODULE_YOUR_NAME);
    typeInto(name, u"Bea"_s);
    // Typing leaves nothing selected, so there is nothing to cut yet.
    EXPECT_FALSE(findMenuItem(*MainMenu::current(), {IDS_EDIT, IDS_MAIN_MENU_CUT})->isEnabled());

    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_SELECT_ALL});
    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_CUT});
    EXPECT_EQ(join->participantName.get(), QString());
    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_PASTE});
    // Pasting twice into the emptied field gives "BeaBea", which shows that the cut text reached
    // the clipboard and that the field's changes reach the view model.
    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_PASTE});
    EXPECT_EQ(join->participantName.get(), u"BeaBea"_s);

    pressKey(mainWindow(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(terminations, 1);
}

TEST_F(ModuleEditionsTest, MeetgateJoinsAMeetingOrSaysWhyNot)
{
    host->startMeetgate(stage);
    QLineEdit* identifier = findField(mainWindow(), IDS_MG_MEETING_ID);
    typeInto(identifier, u"12"_s);
    // Set up before the key press, because the error box appears during it. The identifier "12" is
    // refused and no connection may be made.
    NextBox failure;
    pressKey(identifier, Qt::Key_Return);
    EXPECT_EQ(failure.title, IDS_ERROR());
    EXPECT_TRUE(host->connections->connections.get().empty());

    // A leading letter and dashes are accepted in an identifier.
    typeInto(identifier, u"m12-345-678"_s);
    click(mainWindow(), IDS_JOIN);
    EXPECT_EQ(host->connections->connections.get().size(), 1U);
}

TEST_F(ModuleEditionsTest, PromptaidWaitsOnceForASupporter)
{
    host->startPromptaid(stage);
    settle();
    // The second click must not start another connection. The two windows are the main one and the
    // one that waits for the supporter.
    for (int round = 0; round < 2; ++round)
        click(mainWindow(), IDS_PROMPTAID_UPDATE_INFO);
    EXPECT_EQ(host->connections->connections.get().size(), 1U);
    EXPECT_EQ(numberOfShownWindows(), 2);

    // Moves the test's clock by the sample's own delay, so the supporter appears without real
    // waiting.
    desktop->advance(sample::SampleConnections::timeUntilSupporterConnects);
    settle();
    EXPECT_TRUE(shows(nullptr, u"Tomas Lind"_s));
}

TEST_F(ModuleEditionsTest, KeeperTakesAConnectionAfterItsFirstRun)
{
    // Started by the launcher and not through `host`, so mainWindow() cannot be used here. The
    // clicks name no window, and statusMenu() works because it asks the desktop.
    sample::launchEdition(stage, {.edition = sample::Edition::Keeper, .firstRun = true});
    // The order matters, as each button takes the first run one step further.
    for (const QString& button : {IDS_CONTINUE(), IDS_SKIP(), IDS_FINISH()})
        click(nullptr, button);
    EXPECT_TRUE(shows(nullptr, IDS_KEEPER_INSTRUCTIONS));
    EXPECT_TRUE(findMenuItem(statusMenu(), {IDS_MAIN_MENU_SHOW_MAIN_WINDOW}));

    // Counted just before the click, since the test asks for more windows than before and not for
    // a fixed number.
    const qsizetype windows = numberOfShownWindows();
    click(nullptr, u"Incoming remote control"_s);
    EXPECT_GT(numberOfShownWindows(), windows);
}

} // namespace
} // namespace ol::test
