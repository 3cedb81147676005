#include "sessions/remote_control/OLRemoteControlServerUISession.h"

#include "core_ui/desktop/Desktop.h"
#include "os_permissions/OLOSPermissionsServerUserInteractions.h"
#include "os_permissions/OLOSPermissionsWindowController.h"
#include "session_base/interactions/SessionUserInteractions.h"
#include "sessions/connectors/FeatureUserInteractions.h"
#include "sessions/connectors/OLRemoteScriptingServerUserInteractions.h"
#include "sessions/connectors/RemotePrintingUserInteractions.h"
#include "sessions/remote_control/OLRemoteControlUISessionStateImpl.h"

#include <utility>

namespace ol {

std::shared_ptr<OLRemoteControlServerUISessionUserInteractionFactory>
OLRemoteControlServerUISessionUserInteractionFactory::create(Connectors connectors)
{
    const bool isComplete =
        connectors.confirmRecordingConnectorViewModelFactory.newConfirmRecordingConnectorViewModel
        && connectors.markerManagerViewModelFactory.newMarkerManagerViewModel
        && connectors.remoteActionsConnectorViewModelFactory.newRemoteActionsConnectorViewModel
        && connectors.remotePrintingServerConnectorViewModelFactory.newRemotePrintingServerConnectorViewModel
        && connectors.remoteScriptingServerConnectorViewModelFactory.newRemoteScriptingServerConnectorViewModel
        && connectors.serverRecordingConnectorViewModelFactory.newServerRecordingConnectorViewModel;
    if (!isComplete)
        return nullptr;
    return std::make_shared<OLRemoteControlServerUISessionUserInteractionFactory>(
        OLRemoteControlServerUISessionUserInteractionFactory(std::move(connectors)));
}

OLRemoteControlServerUISessionUserInteractionFactory::OLRemoteControlServerUISessionUserInteractionFactory(
    Connectors connectors)
    : m_connectors(std::move(connectors))
{
}

UserInteractionsFactories OLRemoteControlServerUISessionUserInteractionFactory::createUserInteractionFactories(
    const UISessionServices& services) const
{
    // An empty view-model factory yields no interaction.
    const Connectors& from = m_connectors;
    const auto& boxes = services.messageBoxFactory;
    UserInteractionsFactories factories{
        make<OLSessionRecordingUserInteractionsFactory>(from.sessionRecordingConnectorViewModelFactory, boxes,
                                                        from.shouldDialogRunModalCallback,
                                                        from.sessionRecordingExtension),
        make<OLRemoteUpdateServerUserInteractionsFactory>(from.remoteUpdateServerConnectorViewModelFactory),
        make<OLFileTransferServerUserInteractionsFactory>(from.fileTransferServerConnectorViewModelFactory),
        make<OLConfirmRecordingUserInteractionsFactory>(from.confirmRecordingConnectorViewModelFactory, boxes),
        make<OLMarkerUserInteractionsFactory>(from.markerManagerViewModelFactory),
        make<OLRemoteActionsUserInteractionsFactory>(from.remoteActionsConnectorViewModelFactory,
                                                     services.preferencesMediator),
        make<OLRemotePrintingServerUserInteractionsFactory>(from.remotePrintingServerConnectorViewModelFactory, boxes),
        make<OLRemoteScriptingServerUserInteractionsFactory>(from.remoteScriptingServerConnectorViewModelFactory,
                                                             services.userNotificationCenter),
        make<OLServerRecordingConnectorUserInteractionsFactory>(from.serverRecordingConnectorViewModelFactory),
        make<OLClipboardUserInteractionsFactory>(from.clipboardConnectorViewModelFactory),
        make<OLReceivedMessageBoxUserInteractionsFactory>(from.receivedMessageBoxConnectorViewModelFactory, boxes),
    };
    if (Desktop::current().hasPermissionChecks()) {
        factories.push_back(make<OLOSPermissionsServerUserInteractionsFactory>(
            from.osPermissionsServerConnectorViewModelFactory, make<OLOSPermissionsWindowControllerFactoryImpl>(),
            boxes));
    }
    return factories;
}

OLRemoteControlServerUISession::OLRemoteControlServerUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

void OLRemoteControlServerUISession::pendingSessionAdded(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory)
{
    const auto self = sharedFrom(this);
    m_pendingSession.open(viewModelFactory, m_services);
}

void OLRemoteControlServerUISession::runningSessionAdded(const RunningSession& running)
{
    const auto self = sharedFrom(this);
    m_userInteractions.add(running.userInteractionsFactory->createUserInteractionFactories(m_services));
    m_widgetPanel = joinSharedPanel(running.panelViewModels, running.sharedPanel, m_services,
                                    OLLeaveSessionController::Kind::RemoteControl, running.uiSessionState);
    m_widgetPanel->showWindow();
    running.uiReadyCallback();
}

void OLRemoteControlServerUISession::teardownUISession()
{
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();
    m_pendingSession.close();
    if (m_widgetPanel)
        m_widgetPanel->closeControl();
}

std::shared_ptr<OLUISessionState> OLRemoteControlServerUISession::uiSessionState() const
{
    return OLRemoteControlUISessionStateImpl::snapshotOf(m_widgetPanel.get());
}

} // namespace ol
