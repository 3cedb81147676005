/*
 * Runs whole user-interface sessions, outgoing and incoming, and follows their windows from the
 * waiting room to the end. Most tests start sessions through the sample host; some build a session
 * object directly to control what it is given. openWindows() lets pending work finish and then
 * lists what is visible, so its count shows whether a session opened or closed what it should.
 * Weak pointers show whether a session has really been released, and `asked` keeps the order in
 * which factories are called.
 */
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"
#include "sample_host/sessions/connections/PartnerEvents.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "session_base/SessionBaseTexts.h"
#include "session_base/screen/OLClientView.h"
#include "sessions/connectors/ConnectorTexts.h"
#include "sessions/file_transfer/FileTransferUISessions.h"
#include "sessions/file_transfer/SendFileUISessions.h"
#include "sessions/remote_control/OLRemoteControlClientUISession.h"
#include "sessions/remote_control/OLRemoteControlServerUISession.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QScreen>

namespace ol::test {

namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using sample::SampleConnections;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ClientFactory = OLRemoteControlClientUISessionUserInteractionFactory;

QList<OLWindow*> openWindows()
{
    // Windows may open or close in work that is still queued, so this comes before the count.
    settle();
    QList<OLWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<OLWindow*>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

class UISessionsTest : public UiTest {
protected:
    /// A view-model factory that notes when it is asked, and yields nothing.
    auto noting(const char* name)
    {
        // The nullptr fits any pointer a factory has to give. The same helper also serves as a
        // ready callback, where the result has no use.
        return [this, name] {
            asked << QString::fromLatin1(name);
            return nullptr;
        };
    }

    ClientFactory::Connectors clientConnectors()
    {
        return {{noting("direction")}, {noting("access")},   {noting("clipboard")}, {noting("consent")},
                {noting("control")},   {noting("tools")},    {noting("messages")},  {noting("printing")},
                {noting("reboot")},    {noting("recording")}};
    }

    QStringList asked;
    // Declared before the host, since members are initialized in this order and the host is made
    // from it.
    const UISessionServices services = SampleConnections::sampleServices();
    const std::shared_ptr<SampleConnections> host = make<SampleConnections>(services);
};

TEST_F(UISessionsTest, ClosingTheRemoteScreenEndsAndReleasesTheSession)
{
    const auto connection = host->controlComputer();
    // Weak, so that the test itself does not keep the session alive; expired() below then proves
    // the release.
    const std::weak_ptr uiSession = connection->uiSession;
    EXPECT_THAT(openWindows(), SizeIs(2));
    EXPECT_FALSE(tryFind<OLClientView>(nullptr));

    connection->screen->connectDirectly();
    settle();
    // Must exist before the close, because the question comes up while performClose() runs.
    const NextBox question(IDS_LEAVE_SESSION_BUTTON);
    dynamic_cast<OLWindow&>(*find<OLClientView>(nullptr)->window()).performClose();

    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_TRUE(uiSession.expired());
    EXPECT_THAT(host->connections(), IsEmpty());
}

TEST_F(UISessionsTest, TheRemoteScreenOpensBesideThePanelOfItsSession)
{
    const auto connection = host->controlComputer();
    connection->screen->connectDirectly();
    const QList<OLWindow*> windows = openWindows();
    ASSERT_THAT(windows, SizeIs(2));

    const QWidget* screenWindow = find<OLClientView>(nullptr)->window();
    // Qt gives top-level widgets in no fixed order, so the panel is whichever of the two is not
    // the screen's window.
    const QWidget* panel = windows.first() == screenWindow ? windows.last() : windows.first();
    const QRect screen = screenWindow->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(screenWindow->frameGeometry()));
    EXPECT_FALSE(screenWindow->frameGeometry().intersects(panel->frameGeometry()));
    EXPECT_GT(screenWindow->width(), screen.width() / 2);
}

TEST_F(UISessionsTest, EachRemoteScreenHasOneWindow)
{
    const auto session = make<OLRemoteControlClientUISession>(services);
    // Returns a weak pointer, which leaves the session as the sole possible owner of the screen.
    const auto report = [&](const QString& identifier) {
        const auto screen = make<sample::SampleRemoteScreen>(make<sample::SampleSession>());
        screen->remoteScreenIdentifier = identifier;
        screen->connectDirectly();
        session->addedRemoteScreenWithViewModel(screen);
        return std::weak_ptr(screen);
    };

    const auto first = report(u"a"_s);
    const auto windows = openWindows();
    // The same identifier again: the window stays, and the session lets go of the earlier view
    // model in favour of the new one.
    report(u"a"_s);
    EXPECT_EQ(openWindows(), windows);
    EXPECT_TRUE(first.expired());

    report(u"b"_s);
    session->removedRemoteScreenWithRemoteScreenId(u"unknown"_s);
    // Leaves both windows open, as does the unknown identifier above. Only a removal by its own
    // identifier closes a window, as the next step shows.
    session->removeAllRemoteScreens();
    EXPECT_THAT(openWindows(), SizeIs(2));
    session->removedRemoteScreenWithRemoteScreenId(u"b"_s);
    EXPECT_EQ(openWindows(), windows);

    session->teardownUISession();
    // A second teardown has nothing left to close and must pass without effect.
    session->teardownUISession();
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(UISessionsTest, AnOutgoingSessionLeavesItsWaitingRoomAndIsReadyLast)
{
    const auto session = make<OLRemoteControlClientUISession>(services);
    // Without a waiting room in the factories there is no window to open, and that is no error.
    session->pendingSessionAdded({});
    EXPECT_THAT(openWindows(), IsEmpty());
    session->pendingSessionAdded(make<sample::SamplePromptaidWaitingRoom>()->factory());
    EXPECT_THAT(openWindows(), SizeIs(1));
    EXPECT_THAT(session->uiSessionState()->widgetOrder(), IsEmpty());

    // The factories yield nothing, so the session must also cope with missing view models while it
    // asks for them in turn.
    session->runningSessionAdded({
        .remoteScreenListViewModelFactory = {noting("screens")},
        .panelViewModels = {.widgetPanelViewModelFactory = {noting("panel")}},
        .userInteractionsFactory = ClientFactory::create(clientConnectors()),
        .uiReadyCallback = noting("ready"),
        .showWidgetPanel = false,
    });
    // Recording is asked for before the other connectors, and the screens and the panel after
    // them. Ready comes last, when the rest has been set up.
    EXPECT_EQ(
        asked.join(u' '),
        u"recording direction access clipboard consent control tools messages printing reboot screens panel ready"_s);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(UISessionsTest, AnInteractionFactoryNeedsItsRequiredConnectors)
{
    auto connectors = clientConnectors();
    // The recording connector may be missing. It stays empty for the next check too, so it is the
    // missing reboot connector that makes create() fail there.
    connectors.sessionRecordingConnectorViewModelFactory = {};
    EXPECT_TRUE(ClientFactory::create(connectors));
    connectors.remoteRebootClientConnectorViewModelFactory = {};
    EXPECT_FALSE(ClientFactory::create(connectors));
    EXPECT_FALSE(OLRemoteControlServerUISessionUserInteractionFactory::create({}));
    EXPECT_FALSE(OLFileTransferClientUISessionUserInteractionFactory::create({}));
}

TEST_F(UISessionsTest, SwitchingSidesHandsThePanelLayoutOn)
{
    const auto outgoing = host->controlComputer();
    settle();
    // Collapses one widget, which gives the layout a mark that can be recognized in the session
    // that follows.
    click(nullptr, IDS_WIDGET_COLLAPSE_P1(QString(IDS_WIDGET_SESSIONLIST_TITLE_RC)));
    outgoing->partnerAsksToSwitchSides();
    shownBox().press(IDS_SHOW_SCREEN);

    // The outgoing session's windows are gone and the incoming one has its panel, so one window
    // and one connection remain.
    EXPECT_THAT(openWindows(), SizeIs(1));
    EXPECT_TRUE(outgoing->hasEnded());
    ASSERT_THAT(host->connections(), SizeIs(1));
    EXPECT_THAT(host->connections().front()->uiSession->uiSessionState()->collapsedWidgets(),
                Contains(OLWidgetIdentifier::sessionList));
}

TEST_F(UISessionsTest, IncomingSessionsShareAPanelThatClosesWithTheLast)
{
    const auto control = host->acceptRemoteControl({.name = u"Mara"_s});
    const auto files = host->acceptFileTransfer({.name = u"Tomas"_s});
    EXPECT_THAT(openWindows(), SizeIs(1));
    EXPECT_TRUE(shows(nullptr, u"Mara"_s));

    // Torn down first and ended after, so end() meets a session that has already cleaned up. The
    // panel must stay for the other partner.
    control->uiSession->teardownUISession();
    control->end();
    EXPECT_THAT(openWindows(), SizeIs(1));
    EXPECT_FALSE(shows(nullptr, u"Mara"_s));
    EXPECT_TRUE(shows(nullptr, u"Tomas"_s));

    const NextBox question(IDS_LEAVE_SESSION_BUTTON);
    click(nullptr, IDS_WIDGET_PANEL_LEAVE);
    EXPECT_EQ(question.message, QString(IDS_LEAVE_SESSION_NON_COLLABORATION));
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_TRUE(files->hasEnded());

    // The shared panel closed with its last session, so another session must be able to open it
    // anew.
    host->acceptRemoteControl({});
    EXPECT_THAT(openWindows(), SizeIs(1));
}

TEST_F(UISessionsTest, WhateverAPartnerHasAskedGoesWhenTheyHangUp)
{
    // The list is built before the loop starts, so all three sessions run side by side while the
    // first is being ended.
    for (const auto& connection : {host->controlComputer(), host->acceptRemoteControl({}), host->acceptSentFile({})}) {
        const auto menu = sample::partnerMenu(*connection);
        // Brings the items up to date with the connection before their visibility is read.
        menu->updateItems();
        for (OLMenuItem* item : menu->items()) {
            if (item->isVisible() && item->title() != u"Opens the security preferences"_s)
                item->trigger();
        }
        settle();
        // The session has ended by one of the triggered items, with the boxes and requests of the
        // others possibly still open.
        EXPECT_TRUE(connection->hasEnded());
    }
    // Timers of requests made before the end may still fire in this time and must not bring a
    // window back.
    desktop->advance(60s);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(UISessionsTest, PermissionsAreWatchedOnlyWhereTheDesktopHasThem)
{
    host->osPermissionsServerConnectorViewModelFactory = {noting("permissions")};
    for (const bool hasChecks : {false, true}) {
        desktop->hasPermissionChecks.set(hasChecks);
        host->acceptRemoteControl({});
        // `asked` is kept across both rounds: none after the first, and one after the second,
        // where the desktop has the checks.
        EXPECT_EQ(asked.size(), hasChecks ? 1 : 0);
    }
}

TEST_F(UISessionsTest, APendingSessionRunsWhenTheSupporterComesAndEndsWhenItsRoomIsClosed)
{
    const auto abandoned = host->waitForSupporter({});
    ASSERT_THAT(openWindows(), SizeIs(1));
    // Closing the waiting room as the user does ends the session before anybody has come.
    openWindows().front()->performClose();
    settle();
    EXPECT_TRUE(abandoned->hasEnded());

    const auto served = host->waitForSupporter({.name = u"Mara"_s});
    settle();
    desktop->advance(SampleConnections::timeUntilSupporterConnects);
    // Still one window, but now it names the supporter, so the waiting room has made way for the
    // panel.
    EXPECT_THAT(openWindows(), SizeIs(1));
    EXPECT_TRUE(shows(nullptr, u"Mara"_s));
    // The connection that was waiting is the one that now runs, and the abandoned one is no longer
    // listed.
    EXPECT_THAT(host->connections(), ElementsAre(served));
}

TEST_F(UISessionsTest, AFileTransferAndItsWindowEndTogether)
{
    const auto closed = host->transferFiles();
    ASSERT_THAT(openWindows(), SizeIs(1));
    openWindows().front()->performClose();
    settle();
    EXPECT_TRUE(closed->hasEnded());

    host->transferFiles();
    // This one waits for a confirmation, so endAll() meets one transfer with a question and one
    // without.
    host->transferFiles({.asksForConfirmation = true});
    EXPECT_THAT(openWindows(), SizeIs(2));
    host->endAll();
    desktop->advance(5s);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(UISessionsTest, ASendFileSessionHoldsItsConnectorUntilItIsReleased)
{
    std::weak_ptr<OLSendFileConnectorViewModel> connector;
    const auto newConnector = [&] {
        auto viewModel = make<OLSendFileConnectorViewModel>();
        // The test keeps a weak pointer only, so the connector lives just as long as the session
        // holds it.
        connector = viewModel;
        return viewModel;
    };
    auto session = make<OLSendFileServerUISession>();
    session->runningSessionAdded({{newConnector}}, noting("ready"));
    EXPECT_THAT(asked, SizeIs(1));

    session->teardownUISession();
    // Teardown does not release the connector; it goes with the session object itself.
    EXPECT_FALSE(connector.expired());
    session.reset();
    EXPECT_TRUE(connector.expired());
}

} // namespace

} // namespace ol::test
