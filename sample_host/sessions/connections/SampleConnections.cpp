/*
 * Starts sample sessions, lists the ones that are running and takes them down again. A starter
 * makes the UI session, registers a connection for it with `add()`, and only then hands over the
 * view-model factories, because these are built from the connection and its session. Every ending
 * arrives at `remove()`, either directly or through the session's `didLeave`, and a second arrival
 * does nothing. The shared panel and the last panel layout are kept here, so that they outlast the
 * single connection.
 */
#include "sample_host/sessions/connections/SampleConnections.h"

#include "core_ui/desktop/Timer.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/feedback/SampleFeedback.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/session_windows/remote_control/SampleScreenList.h"
#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "session_base/client_window/OLClientWindow.h"
#include "sessions/file_transfer/FileTransferUISessions.h"
#include "sessions/file_transfer/SendFileUISessions.h"
#include "sessions/remote_control/OLRemoteControlClientUISession.h"
#include "sessions/remote_control/OLRemoteControlServerUISession.h"
#include "shell_services/OLDockTileFacade.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include <utility>

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

using Role = OLSessionParticipantRole;

// Also the pause before a file transfer is granted and before the partner agrees to switch sides,
// so a change here moves all three.
constexpr auto timeToAgree = 3s;
constexpr auto timeToSend = 2s;
constexpr QStringView recordingExtension = u"olrec";

/// A factory that hands out the one view model.
template <typename ViewModel>
auto giving(std::shared_ptr<ViewModel> viewModel)
{
    // The lambda shares ownership, and each call returns the same object. That is what lets the
    // connection reach the user interface later: the delegate is set on the very view model that
    // the connection holds.
    return [viewModel] { return viewModel; };
}

/// Reports its one screen as soon as it is started.

/// The window of a connection that is for nothing else, and so ends with it.
class LastFileTransferWindow : public SampleFileTransferWindowViewModel {
public:
    LastFileTransferWindow(const SamplePartner& partner, Callback<void()> didClose)
        : SampleFileTransferWindowViewModel({.name = partner.name, .accountId = partner.accountId})
        , m_didClose(std::move(didClose))
    {
    }

    void close() override
    {
        // The window closes itself before it reports. The callback is the connection's `end()`,
        // which puts off the teardown to a later turn, so the window is not torn down in the
        // middle of its own `close()`.
        SampleFileTransferWindowViewModel::close();
        m_didClose();
    }

private:
    const Callback<void()> m_didClose;
};

/// Its partner always agrees.
class FileTransferStartup : public Object, public OLFileTransferStartupViewModel {
public:
    // Takes a copy of the partner and a weak callback instead of the connection itself. The
    // connection owns the UI session that is given this object, so a strong reference back would
    // close a circle.
    explicit FileTransferStartup(SampleConnection& connection)
        : m_partner(connection.partner)
        , m_end(weakCallback(&connection, &SampleConnection::end))
    {
    }

    void initializeSession(ResultCallback resultCallback, Callback<void()> confirmationCallback) override
    {
        // Captures copies and not `this`, so the factory can still make the window after the
        // startup object has gone.
        const OLFileTransferWindowViewModelFactory window{
            [partner = m_partner, end = m_end] { return make<LastFileTransferWindow>(partner, end); }};
        const auto grant = [=] { resultCallback(OLFileTransferStartupResult::Granted, window); };
        // A partner who asks first has the user told to wait, and grants the transfer three
        // seconds later. Otherwise the grant is the first and only response.
        if (m_partner.asksForConfirmation) {
            respond(this, confirmationCallback);
            dispatchAfter(this, timeToAgree, grant);
        } else {
            respond(this, grant);
        }
    }

private:
    const SamplePartner m_partner;
    const Callback<void()> m_end;
};

// Used for both directions of remote control and for incoming file transfer, which clears the
// camera entry afterwards.
SessionPanelViewModels panelViewModels(SampleSession& session)
{
    return {session.widgetAbstractViewModelFactory(), session.widgetPanelViewModelFactory(),
            session.leaveSessionViewModelFactory(), session.localCameraViewModelFactory()};
}

// Entries made with `giving()` hand out the connection's own connectors, the ones that
// `partnerAsksToSwitchSides()` and `partnerPrints()` speak through. The scripting and
// printer-driver connectors are left out here, as they belong to incoming sessions.
auto outgoingInteractions(const SampleConnection& connection)
{
    SampleSession& session = *connection.session;
    return OLRemoteControlClientUISessionUserInteractionFactory::create({
        .changeDirectionConnectorViewModelFactory = {giving(connection.changeDirection)},
        .clientAccessControlsConnectorViewModelFactory = {giving(connection.accessControls)},
        .clipboardConnectorViewModelFactory = SampleSession::clipboardConnectorViewModelFactory(),
        .confirmRecordingConnectorViewModelFactory = session.confirmRecordingConnectorViewModelFactory(),
        .controlRemoteOLConnectorViewModelFactory = session.controlRemoteOLConnectorViewModelFactory(),
        .taskchainsClientConnectorViewModelFactory = {giving(connection.taskchains)},
        .receivedMessageBoxConnectorViewModelFactory = session.receivedMessageBoxConnectorViewModelFactory(),
        .remotePrintingClientConnectorViewModelFactory = {giving(connection.printingClient)},
        .remoteRebootClientConnectorViewModelFactory = {&make<OLRemoteRebootClientConnectorViewModel>},
        .sessionRecordingConnectorViewModelFactory = session.sessionRecordingConnectorViewModelFactory(),
        .sessionRecordingExtension = recordingExtension.toString(),
    });
}

// The counterpart for incoming sessions: `scripting` and `printingServer` are handed out here, for
// `partnerRunsScript()` and `partnerInstallsPrinterDriver()`. `permissions` comes from the public
// member of `SampleConnections` and may be empty.
auto incomingInteractions(const SampleConnection& connection,
                          const OLOSPermissionsServerConnectorViewModelFactory& permissions)
{
    SampleSession& session = *connection.session;
    return OLRemoteControlServerUISessionUserInteractionFactory::create({
        .osPermissionsServerConnectorViewModelFactory = permissions,
        .clipboardConnectorViewModelFactory = SampleSession::clipboardConnectorViewModelFactory(),
        .confirmRecordingConnectorViewModelFactory = session.confirmRecordingConnectorViewModelFactory(),
        .fileTransferServerConnectorViewModelFactory = {&make<OLFileTransferServerConnectorViewModel>},
        .markerManagerViewModelFactory = SampleSession::markerManagerViewModelFactory(),
        .receivedMessageBoxConnectorViewModelFactory = session.receivedMessageBoxConnectorViewModelFactory(),
        .remoteActionsConnectorViewModelFactory = {giving(connection.remoteActions)},
        .remotePrintingServerConnectorViewModelFactory = {giving(connection.printingServer)},
        .remoteScriptingServerConnectorViewModelFactory = {giving(connection.scripting)},
        .remoteUpdateServerConnectorViewModelFactory = {&make<OLRemoteUpdateServerConnectorViewModel>},
        .serverRecordingConnectorViewModelFactory = SampleSession::serverRecordingConnectorViewModelFactory(),
        .sessionRecordingConnectorViewModelFactory = session.sessionRecordingConnectorViewModelFactory(),
        .sessionRecordingExtension = recordingExtension.toString(),
    });
}

// Has to follow `runningSessionAdded()`, which passes on `accessControls`, and the screen must be
// set by then. The waiting message is answered before the screen starts to connect, so the two do
// not overlap.
void connectOnceAgreed(SampleConnection& connection)
{
    if (const auto ui = connection.accessControls->delegate.lock())
        ui->waitForViewDesktopConfirmation();
    dispatchAfter(&connection, timeToAgree, [&connection] {
        if (const auto ui = connection.accessControls->delegate.lock()) {
            ui->confirmViewDesktopReplyWithDidConfirm(true);
            connection.screen->connectThroughWaitingRoom();
        }
    });
}

} // namespace

UISessionServices SampleConnections::sampleServices()
{
    // One object for both the configuration and the feedback window, so that they work with the
    // same grabbing state.
    const auto grabbing = make<SampleGrabbing>();
    return {
        .grabbingConfiguration = grabbing,
        .messageBoxFactory = messageBoxFactory(),
        .preferencesMediator = make<SamplePreferencesMediator>(),
        .userNotificationCenter = make<OLUserNotificationCenter>(),
        .dockTileFacade = make<OLDockTileFacadeImpl>(),
        .clientWindowFactory = make<OLClientWindowFactoryImpl>(),
        .accountPictureLoaderFactory = make<SampleAccountPictureLoaderFactory>(),
        .feedbackWindowControllerFactory = feedbackWindowControllerFactory(grabbing),
        .touchBarViewModelFactory = remoteControlTouchBarViewModelFactory(),
    };
}

SampleConnections::SampleConnections(UISessionServices services)
    : m_services(std::move(services))
{
}

SampleConnections::~SampleConnections()
{
    // Done in the destructor's body, while the list and the saved layout still exist, because
    // `remove()` writes to both.
    endAll();
}

std::shared_ptr<SampleConnection> SampleConnections::controlComputer(const SamplePartner& partner)
{
    const auto uiSession = make<OLRemoteControlClientUISession>(m_services);
    auto connection = add(partner, Role::SharesScreen, uiSession);
    // The callbacks below are stored in the connection or its screen. A shared pointer in them
    // would keep the connection alive through itself, so they use a plain one.
    SampleConnection* const outgoing = connection.get();

    const auto screen = make<SampleRemoteScreen>(connection->session);
    screen->isSignedIn = isSignedIn;
    connection->screen = screen;
    // A connection that has not ended is in the list, and so this object is still there.
    connection->didAgreeToSwitchSides = [this, outgoing] {
        // The partner's request and the user's own can both be agreed to. The first switch ends
        // this connection, and the second then finds `hasEnded` set and does not open another
        // incoming session.
        if (!outgoing->hasEnded())
            switchSides(*outgoing);
    };
    // When the user asks, the partner agrees after three seconds and the same callback runs as
    // when the partner asks.
    screen->commands->didAskToChangeDirection =
        weakCallback(outgoing, [outgoing] { dispatchAfter(outgoing, timeToAgree, outgoing->didAgreeToSwitchSides); });
    // Turning remote printing on makes the partner print one document; turning it off has no
    // effect here.
    observe(outgoing, screen->commands->remotePrintingActive, [outgoing](bool isActive) {
        if (isActive)
            outgoing->partnerPrints(u"Invoice 2041.pdf"_outside);
    });

    uiSession->runningSessionAdded({
        .remoteScreenListViewModelFactory = {[screen] { return make<SampleScreenList>(screen); }},
        .panelViewModels = panelViewModels(*connection->session),
        .userInteractionsFactory = outgoingInteractions(*connection),
        .uiSessionState = m_uiSessionState,
    });
    if (partner.asksForConfirmation)
        connectOnceAgreed(*connection);
    else
        screen->connectThroughWaitingRoom();
    return connection;
}

std::shared_ptr<SampleConnection> SampleConnections::transferFiles(const SamplePartner& partner)
{
    const auto uiSession = make<OLFileTransferClientUISession>(m_services);
    auto connection = add(partner, Role::TransfersFiles, uiSession);
    uiSession->runningSessionAdded(
        {giving(make<FileTransferStartup>(*connection))},
        *OLFileTransferClientUISessionUserInteractionFactory::create({giving(connection->accessControls)}));
    return connection;
}

std::shared_ptr<SampleConnection> SampleConnections::sendFiles(const SamplePartner& partner, int numberOfFiles)
{
    const auto uiSession = make<OLSendFileClientUISession>();
    auto connection = add(partner, Role::TransfersFiles, uiSession);
    uiSession->runningSessionAdded({{&make<OLSendFileConnectorViewModel>}});

    // For 1 the report reads "One file sent to Workstation 2.", for 3 it reads "3 files sent to
    // Workstation 2.", and 0 gives "0 files".
    const QString files = numberOfFiles == 1 ? u"One file"_s : u"%1 files"_s.arg(numberOfFiles);
    endOnceSent(*connection, u"%1 sent to %2."_s.arg(files, partner.name));
    return connection;
}

std::shared_ptr<SampleConnection> SampleConnections::acceptSentFile(const SamplePartner& partner)
{
    const auto uiSession = make<OLSendFileServerUISession>();
    auto connection = add(partner, Role::TransfersFiles, uiSession);
    uiSession->runningSessionAdded({{&make<OLSendFileConnectorViewModel>}});
    endOnceSent(*connection, u"One file received from %1."_s.arg(partner.name));
    return connection;
}

void SampleConnections::endOnceSent(SampleConnection& connection, const QString& report) const
{
    // The notification center is captured by itself, so the callback does not need this object. A
    // connection that ended within the two seconds, for example through `endAll()`, gets no
    // report.
    dispatchAfter(&connection, timeToSend, [&connection, center = m_services.userNotificationCenter, report] {
        if (connection.hasEnded())
            return;
        center->deliver({.title = L10nGlobal::IDS_ORVALINK_TITLE, .informativeText = report});
        connection.end();
    });
}

std::shared_ptr<SampleConnection> SampleConnections::acceptRemoteControl(const SamplePartner& partner)
{
    return acceptScreen(partner, Role::ControlsThisComputer);
}

std::shared_ptr<SampleConnection> SampleConnections::presentTo(const SamplePartner& meeting)
{
    return acceptScreen(meeting, Role::WatchesThisComputer);
}

// The role is all that differs between being controlled and presenting to a meeting.
std::shared_ptr<SampleConnection> SampleConnections::acceptScreen(const SamplePartner& partner, Role role)
{
    const auto uiSession = make<OLRemoteControlServerUISession>(m_services);
    auto connection = add(partner, role, uiSession);
    runIncoming(*uiSession, *connection);
    return connection;
}

std::shared_ptr<SampleConnection> SampleConnections::acceptFileTransfer(const SamplePartner& partner)
{
    const auto uiSession = make<OLFileTransferServerUISession>(m_services);
    auto connection = add(partner, Role::TransfersFiles, uiSession);
    SessionPanelViewModels panel = panelViewModels(*connection->session);
    panel.localCameraViewModelFactory = {};
    uiSession->runningSessionAdded({
        .panelViewModels = panel,
        .sharedPanel = sharedPanelCallbacks(),
        .userInteractionsFactory = {{&make<OLFileTransferServerConnectorViewModel>},
                                    connection->session->receivedMessageBoxConnectorViewModelFactory()},
    });
    return connection;
}

std::shared_ptr<SampleConnection> SampleConnections::waitForSupporter(const SamplePartner& supporter)
{
    const auto uiSession = make<OLRemoteControlServerUISession>(m_services);
    auto connection = add(supporter, Role::ControlsThisComputer, uiSession);
    // Tells `remove()` that no session has run yet, so that a wait that is broken off does not
    // replace the saved panel layout.
    connection->isPending.set(true);

    const auto room = make<SamplePromptaidWaitingRoom>();
    room->didAbort = weakCallback(connection.get(), &SampleConnection::end);
    uiSession->pendingSessionAdded(room->factory());

    // This object and the UI session are there for as long as the connection has not been left.
    dispatchAfter(connection.get(), timeUntilSupporterConnects,
                  [this, weakRoom = std::weak_ptr(room), ui = uiSession.get(), pending = connection.get()] {
                      // The weak pointer keeps the timer from holding the room open. `hasLeft` is
                      // checked and not `hasEnded`, because `end()` sets it at once while
                      // `hasEnded` follows a turn later, and in between no session may start.
                      const auto waiting = weakRoom.lock();
                      if (!waiting || pending->session->hasLeft())
                          return;
                      waiting->supporterConnected();
                      runIncoming(*ui, *pending);
                      // Cleared last, so that whoever observes it finds the session already
                      // running.
                      pending->isPending.set(false);
                  });
    return connection;
}

void SampleConnections::endAll()
{
    // `remove()` erases the entry from the list, so it gets a copy of the pointer and not a
    // reference to that entry. Each pass shortens the list by one, newest first.
    while (!connections().empty())
        remove(std::shared_ptr(connections().back()));
}

std::shared_ptr<SampleConnection> SampleConnections::add(const SamplePartner& partner, Role role,
                                                         std::shared_ptr<OLUISession> uiSession)
{
    auto connection = make<SampleConnection>(partner, role, std::move(uiSession));
    // The connection owns the session that stores this callback. Capturing it weakly avoids a
    // circle that would keep both alive.
    connection->session->didLeave = weakCallback(this, [this, weak = std::weak_ptr(connection)] {
        if (const auto left = weak.lock())
            remove(left);
    });
    // The list is copied, changed and set as a whole, so observers see only complete lists. Adding
    // at the end keeps the oldest first.
    auto all = connections();
    all.push_back(connection);
    connections.set(all);
    return connection;
}

void SampleConnections::remove(const std::shared_ptr<SampleConnection>& connection)
{
    // Taking the UI session out first makes this the guard against a second call: leaving,
    // `endAll()` and a switch of sides can all lead here, and only the first finds a session.
    auto uiSession = std::exchange(connection->uiSession, nullptr);
    if (!uiSession)
        return;
    auto all = connections();
    std::erase(all, connection);
    connections.set(all);

    connection->session->hasLeft.set(true);
    // Read before the teardown, while the UI session still has its state. A session without one
    // leaves the earlier layout in place.
    if (const auto state = uiSession->uiSessionState(); state && !connection->isPending())
        m_uiSessionState = state;
    uiSession->teardownUISession();
    uiSession.reset();
    connection->screen.reset();
    connection->isPending.set(false);
    // Comes last, so that observers find the UI session and the screen already released.
    connection->hasEnded.set(true);
}

// Serves both a session that starts at once and one that follows the waiting room. The permissions
// factory is read at this point, so it must be set before the session starts to have an effect.
void SampleConnections::runIncoming(OLRemoteControlServerUISession& uiSession, SampleConnection& connection)
{
    uiSession.runningSessionAdded({
        .panelViewModels = panelViewModels(*connection.session),
        .sharedPanel = sharedPanelCallbacks(),
        .userInteractionsFactory = incomingInteractions(connection, osPermissionsServerConnectorViewModelFactory),
        .uiSessionState = m_uiSessionState,
    });
}

void SampleConnections::switchSides(SampleConnection& outgoing)
{
    // The list may hold the last reference, and `partner` is still needed after the removal.
    // Removing first also saves the panel layout, which the new incoming session then takes over.
    const auto held = sharedFrom(&outgoing);
    remove(held);
    acceptRemoteControl(held->partner);
}

SharedPanelCallbacks SampleConnections::sharedPanelCallbacks()
{
    // One incoming session stores its panel and the later ones find it. Since only a weak pointer
    // is kept, the panel goes with its last user, and the next session gets null and has to bring
    // a new one.
    return {[this](const auto& panel) { m_sharedPanel = panel; }, [this] { return m_sharedPanel.lock(); }};
}

} // namespace ol::sample
