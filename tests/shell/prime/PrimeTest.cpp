#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/sidebar/OLNavigationContainerView.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/windows/Application.h"
#include "main_window_pages/remote_control/RemoteControlPageTexts.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "shell/PrimeTexts.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/StandInWebView.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"
#include "view_models/shell/main_windows/OLMainWindowVisibilityViewModel.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QFileOpenEvent>
#include <QLineEdit>

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using sample::SamplePrime;

const QString connectButton = u"connectButton"_s;

class Prime : public UiTest {
protected:
    void start()
    {
        prime->start(stage);
        settle();
    }

    OLWindow* window() const { return prime->userInterface->mainWindowControllerForAppDelegate()->window(); }
    OLToolbar* toolbar() const { return toolbarOf(window()); }
    QLineEdit* partnerField() const { return findField(toolbar()); }
    std::size_t sessions() const { return prime->connections->connections().size(); }

    void finishConnecting()
    {
        desktop->advance(sample::SamplePages::connectingTime);
        settle();
    }

    bool isLegal() const
    {
        bool answer = false;
        prime->userInterface->checkLegality([&](bool isVisible) { answer = isVisible; });
        return answer;
    }

    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    const std::shared_ptr<SamplePrime> prime = make<SamplePrime>();
    const QTemporaryDir folder;
};

TEST_F(Prime, ConnectNeedsEnoughOfAnIdentifierOrAddress)
{
    start();
    const std::pair<const char*, bool> cases[] = {{"12345", false},  {"123456", true},  {"123 456", true},
                                                  {"12 345", false}, {"12.345", false}, {"12.3456", true}};
    for (const auto& [typed, isEnough] : cases) {
        typeInto(partnerField(), QString::fromLatin1(typed));
        EXPECT_EQ(toolbarButton(toolbar(), connectButton)->isEnabled(), isEnough) << typed;
    }
}

TEST_F(Prime, TheToolbarOpensBothKindsOfSessionAndClosingEndsOne)
{
    start();
    typeInto(partnerField(), u"555 123 987"_s);
    chooseMenuItem(*dropMenu(toolbarButton(toolbar(), connectButton, 1)), {u"File transfer"_s});
    finishConnecting();
    ASSERT_EQ(sessions(), 1U);
    EXPECT_FALSE(prime->connections->connections().front()->screen);
    Application::keyWindow()->performClose();
    settle();
    EXPECT_EQ(sessions(), 0U);

    pressKey(partnerField(), Qt::Key_Return);
    finishConnecting();
    ASSERT_EQ(sessions(), 1U);
    EXPECT_TRUE(prime->connections->connections().front()->screen);
}

TEST_F(Prime, ASecondClickAbortsAndARefusalIsASheet)
{
    start();
    typeInto(partnerField(), u"555 123 987"_s);
    clickToolbarItem(toolbar(), connectButton);
    clickToolbarItem(toolbar(), connectButton);
    finishConnecting();
    EXPECT_EQ(sessions(), 0U);

    typeInto(partnerField(), u"482 915 307"_s);
    clickToolbarItem(toolbar(), connectButton);
    finishConnecting();
    EXPECT_EQ(shownBox().sheetParent, window());
}

TEST_F(Prime, ARefusalThatComesAfterTeardownShowsNothing)
{
    start();
    typeInto(partnerField(), u"482 915 307"_s);
    clickToolbarItem(toolbar(), connectButton);
    prime->userInterface->teardown();
    const NoBox none;
    finishConnecting();
}

TEST_F(Prime, OnlyTheVantorPageItselfDialsACamera)
{
    prime->viewModel->selectPage(OLMainWindowTabIdentifierVantor);
    start();
    QLineEdit* onPage = findField(find<OLTabView>(window()));
    typeInto(onPage, u"555 123 987"_s);
    pressKey(onPage, Qt::Key_Return);
    prime->viewModel->selectPage(OLMainWindowTabIdentifierRemoteControl);
    finishConnecting();
    EXPECT_EQ(prime->supportSessions->numberOfSessions(), 1);

    prime->viewModel->selectPage(OLMainWindowTabIdentifierVantor);
    typeInto(partnerField(), u"555 123 987"_s);
    clickToolbarItem(toolbar(), connectButton);
    finishConnecting();
    EXPECT_EQ(prime->supportSessions->numberOfSessions(), 1);
    EXPECT_EQ(sessions(), 1U);
}

TEST_F(Prime, AGuestSeesThePresentersScreenAndAPresenterDoesNot)
{
    start();
    prime->pages->meetings->joinMeeting(u"m12-345-678"_s, {}, {});
    prime->pages->meetings->startPresentationMeeting({});
    settle();
    ASSERT_EQ(sessions(), 2U);
    EXPECT_TRUE(prime->connections->connections().front()->screen);
    EXPECT_FALSE(prime->connections->connections().back()->screen);
    EXPECT_TRUE(shows(nullptr, u"Sees this screen"_s));
}

TEST_F(Prime, APartnerIsLetInOnlyWhileItIsOnlineAndInSight)
{
    start();
    const QString incoming = u"Incoming remote control"_s;
    prime->outsideEvents->cause(incoming);
    EXPECT_EQ(sessions(), 1U);

    prime->outsideEvents->cause(u"Go offline"_s);
    prime->outsideEvents->cause(incoming);
    EXPECT_EQ(sessions(), 0U);

    prime->outsideEvents->cause(u"Go online"_s);
    window()->orderOut();
    prime->outsideEvents->cause(incoming);
    EXPECT_EQ(sessions(), 0U);
}

TEST_F(Prime, TheToolbarFollowsTheHostAndKeepsWhatWasTyped)
{
    desktop->hasPermissionChecks.set(true);
    start();
    typeInto(partnerField(), u"123456"_s);
    prime->viewModel->instantConnectHidden.set(true);
    EXPECT_EQ(toolbarIdentifiers(toolbar()), QStringList{u"update"_s});

    prime->viewModel->instantConnectHidden.set(false);
    prime->viewModel->instantConnectHidden.set(false);
    settle();
    EXPECT_EQ(toolbarIdentifiers(toolbar()), (QStringList{u"update"_s, u"partnerID"_s, connectButton}));
    EXPECT_EQ(partnerField()->text(), u"123456"_s);
}

TEST_F(Prime, TheEditMenuActsOnTheFieldOfAnEditableBox)
{
    using namespace L10nGlobal;
    start();
    QLineEdit* field = findField(window(), IDS_RC_PAGE_PARTNER_PLACEHOLDER);
    typeInto(field, u"555123"_s);
    const auto isEnabled = [](const QString& title) {
        return findMenuItem(*MainMenu::current(), {IDS_EDIT, title})->isEnabled();
    };
    EXPECT_TRUE(isEnabled(IDS_MAIN_MENU_UNDO));
    EXPECT_FALSE(isEnabled(IDS_MAIN_MENU_REDO));
    EXPECT_FALSE(isEnabled(IDS_MAIN_MENU_CUT));
    EXPECT_FALSE(isEnabled(IDS_COPY));

    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_SELECT_ALL});
    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_CUT});
    EXPECT_EQ(field->text(), QString());
    chooseMainMenuItem({IDS_EDIT, IDS_MAIN_MENU_PASTE});
    EXPECT_EQ(field->text(), u"555123"_s);
}

TEST_F(Prime, AMissingPermissionKeepsItsButton)
{
    desktop->hasPermissionChecks.set(true);
    prime->host->systemPermissions->permissions.last().status = OLOSPermissionStatus::Denied;
    prime->host->systemPermissions->checksAtStartup = false;
    start();
    clickToolbarItem(toolbar(), u"permissions"_s);
    clickToolbarItem(toolbar(), u"permissions"_s);
    EXPECT_EQ(std::ranges::count_if(Application::windows(), &OLWindow::isOnScreen), 2);
}

TEST_F(Prime, PagesComeAndGoInTheSidebarAndTheTouchBar)
{
    desktop->hasTouchBar.set(true);
    start();
    auto* sidebar = find<OLNavigationContainerView>(window());
    click(sidebar, u"Meeting"_s);
    EXPECT_EQ(prime->viewModel->lastSelectedTabIdentifier(), OLMainWindowTabIdentifierMeeting);

    auto& visibleTabs = prime->viewModel->tabsVisibilityViewModel->visibleTabs;
    visibleTabs.set({OLMainWindowTabIdentifierRemoteControl, u"unknown"_s, OLMainWindowTabIdentifierRemoteControl});
    settle();
    EXPECT_FALSE(tryFind<QAbstractButton>(sidebar, u"Meeting"_s));
    EXPECT_EQ(toolbarIdentifiers(touchBarOf(window())).size(), 1);

    visibleTabs.set({OLMainWindowTabIdentifierRemoteControl, OLMainWindowTabIdentifierMeeting});
    settle();
    EXPECT_TRUE(findButton(sidebar, u"Meeting"_s)->isChecked());
    EXPECT_EQ(toolbarIdentifiers(touchBarOf(window())).size(), 2);

    for (const bool isCorvex : {true, false}) {
        prime->viewModel->applicationAppearanceViewModel->useCorvexUIStyle.set(isCorvex);
        EXPECT_EQ(Theme::appearanceOf(sidebar), isCorvex ? Appearance::Dark : Appearance::Light);
    }
}

TEST_F(Prime, ReportsItsWindowAndQuitsOnceWhenThatCloses)
{
    start();
    const auto& state = *prime->viewModel->windowState;
    EXPECT_EQ(state(), OLMainWindowState::Shown);
    prime->viewModel->visibilityViewModel->delegate.lock()->miniaturizeMainWindow();
    settle();
    EXPECT_EQ(state(), OLMainWindowState::Miniaturized);
    EXPECT_TRUE(isLegal());
    prime->userInterface->applicationShouldHandleReopen();
    settle();
    EXPECT_EQ(state(), OLMainWindowState::Shown);

    Application::setTerminateHandler([this] {
        ++terminations;
        prime->userInterface->teardown();
    });
    window()->performClose();
    EXPECT_EQ(state(), OLMainWindowState::Closed);
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(MainMenu::current());
    EXPECT_FALSE(isLegal());
}

TEST_F(Prime, LivesOnInItsStatusItem)
{
    start();
    EXPECT_FALSE(desktop->statusItem());
    prime->menuViewModel->showStatusBarItem.set(true);
    window()->performClose();
    EXPECT_TRUE(isLegal());

    chooseMenuItem(*qobject_cast<OLMenu*>(desktop->statusItem()->menu), {u"Show main window"_s});
    EXPECT_TRUE(window()->isOnScreen());
    prime->menuViewModel->showStatusBarItem.set(false);
    EXPECT_FALSE(desktop->statusItem());
}

TEST_F(Prime, PlaysTheRecordingThatIsChosen)
{
    start();
    const QStringList path{L10nGlobal::IDS_MAIN_MENU_TOOLS, L10nGlobal::IDS_MAIN_MENU_PLAY_RECORDING};
    chooseMainMenuItem(path);
    EXPECT_EQ(desktop->openPanels.last().allowedExtensions, QStringList{u"olrec"_s});
    EXPECT_EQ(prime->supportSessions->numberOfSessions(), 0);

    desktop->answerOpenPanel({QUrl::fromLocalFile(write(u"a.olrec"_s, "x"))});
    chooseMainMenuItem(path);
    EXPECT_EQ(prime->supportSessions->numberOfSessions(), 1);
}

TEST_F(Prime, OpensFilesByTheirExactExtension)
{
    start();
    for (const QString& name : {u".olrec"_s, u"a.OLREC"_s, u"olrec"_s, u"a.olrec.txt"_s})
        EXPECT_FALSE(prime->userInterface->openFile(write(name, "x"))) << qPrintable(name);
    EXPECT_TRUE(prime->userInterface->openFile(write(u"a.b.olrec"_s, "x")));

    EXPECT_FALSE(prime->userInterface->openFile(folder.filePath(u"missing.olc"_s)));
    const std::pair<const char*, QString> damaged[] = {{"partner=12", L10nGlobal::IDS_ILLEGALID},
                                                       {"noise", L10nGlobal::IDS_COMMAND_LINE_NOT_VALID}};
    for (const auto& [content, message] : damaged) {
        const NextBox box;
        EXPECT_FALSE(prime->userInterface->openFile(write(u"bad.olc"_s, content)));
        EXPECT_EQ(box.message, message);
    }
    QFileOpenEvent fromTheDesktop(write(u"good.olc"_s, "partner=555123987"));
    QCoreApplication::sendEvent(qApp, &fromTheDesktop);
    EXPECT_EQ(sessions(), 1U);
}

TEST_F(Prime, AReportThatCannotBeOpenedIsAFailureAndTeardownRemovesReports)
{
    start();
    const QString report = write(u"a.olreport"_s, "All went well.");
    EXPECT_TRUE(prime->userInterface->openFile(report));
    EXPECT_FALSE(prime->userInterface->openFile(folder.filePath(u"missing.olreport"_s)));
    ASSERT_EQ(desktop->openedURLs.size(), 1);

    desktop->canOpenURLs = false;
    EXPECT_FALSE(prime->userInterface->openFile(report));
    const QString page = prime->documents->localHtmlUrl()->toLocalFile();
    prime->userInterface->teardown();
    EXPECT_FALSE(QFile::exists(page));
}

TEST_F(Prime, StaysHiddenUntilTheApplicationBecomesActive)
{
    const auto userInterface = OLUIMainFactoryPrime(prime->inputs()).createMainUI(prime->services);
    userInterface->teardown();
    userInterface->activate(false);
    EXPECT_TRUE(MainMenu::current()->itemWithTag(20));
    EXPECT_FALSE(Application::hasVisibleWindows());
    userInterface->applicationDidBecomeActive();
    EXPECT_TRUE(userInterface->mainWindowControllerForAppDelegate()->isWindowVisible());
    userInterface->teardown();
    userInterface->teardown();
    EXPECT_EQ(terminations, 1);
}

TEST_F(Prime, IdleItRunsNoTimerAndLoadsNoWebPage)
{
    start();
    // A blinking caret is Qt's own.
    window()->makeFirstResponder(nullptr);
    const auto runsNoTimer = [this] {
        return std::ranges::all_of(window()->findChildren<QObject*>(), [](QObject* object) {
            return QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty();
        });
    };
    EXPECT_TRUE(waitUntil(runsNoTimer));
    EXPECT_FALSE(StandInWebView::in(window()));
}

} // namespace
} // namespace ol::test
