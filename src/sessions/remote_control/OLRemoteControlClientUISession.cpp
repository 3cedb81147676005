#include "sessions/remote_control/OLRemoteControlClientUISession.h"

#include "session_base/client_window/OLClientWindow.h"
#include "session_base/interactions/SessionUserInteractions.h"
#include "session_windows/remote_control/OLRemoteControlClientViewControllerFactory.h"
#include "session_windows/remote_control/waiting_room/OLRCWaitingRoomViewControllerFactory.h"
#include "sessions/connectors/AccessUserInteractions.h"
#include "sessions/connectors/FeatureUserInteractions.h"
#include "sessions/connectors/RemotePrintingUserInteractions.h"
#include "sessions/remote_control/OLRemoteControlUISessionStateImpl.h"
#include "view_models/session_windows/remote_control/OLRemoteControlSessionRemoteScreenViewModel.h"

#include <utility>

namespace ol {

std::shared_ptr<OLRemoteControlClientUISessionUserInteractionFactory>
OLRemoteControlClientUISessionUserInteractionFactory::create(Connectors connectors)
{
    const bool isComplete =
        connectors.changeDirectionConnectorViewModelFactory.newChangeDirectionConnectorViewModel
        && connectors.clientAccessControlsConnectorViewModelFactory.newClientAccessControlsConnectorViewModel
        && connectors.confirmRecordingConnectorViewModelFactory.newConfirmRecordingConnectorViewModel
        && connectors.controlRemoteOLConnectorViewModelFactory.newControlRemoteOLConnectorViewModel
        && connectors.taskchainsClientConnectorViewModelFactory.newTaskchainsClientConnectorViewModel
        && connectors.remotePrintingClientConnectorViewModelFactory.newRemotePrintingClientConnectorViewModel
        && connectors.remoteRebootClientConnectorViewModelFactory.newRemoteRebootClientConnectorViewModel;
    if (!isComplete)
        return nullptr;
    return std::make_shared<OLRemoteControlClientUISessionUserInteractionFactory>(
        OLRemoteControlClientUISessionUserInteractionFactory(std::move(connectors)));
}

OLRemoteControlClientUISessionUserInteractionFactory::OLRemoteControlClientUISessionUserInteractionFactory(
    Connectors connectors)
    : m_connectors(std::move(connectors))
{
}

UserInteractionsFactories OLRemoteControlClientUISessionUserInteractionFactory::createUserInteractionFactories(
    const UISessionServices& services) const
{
    // An empty view-model factory yields no interaction.
    const Connectors& from = m_connectors;
    const auto& boxes = services.messageBoxFactory;
    return {
        make<OLSessionRecordingUserInteractionsFactory>(from.sessionRecordingConnectorViewModelFactory, boxes,
                                                        from.shouldDialogRunModalCallback,
                                                        from.sessionRecordingExtension),
        make<OLChangeDirectionUserInteractionsFactory>(from.changeDirectionConnectorViewModelFactory, boxes),
        make<OLClientAccessControlsUserInteractionsFactory>(from.clientAccessControlsConnectorViewModelFactory, boxes),
        make<OLClipboardUserInteractionsFactory>(from.clipboardConnectorViewModelFactory),
        make<OLConfirmRecordingUserInteractionsFactory>(from.confirmRecordingConnectorViewModelFactory, boxes),
        make<OLControlRemoteOLUserInteractionsFactory>(from.controlRemoteOLConnectorViewModelFactory, boxes),
        make<OLTaskchainsClientUserInteractionsFactory>(from.taskchainsClientConnectorViewModelFactory, boxes),
        make<OLReceivedMessageBoxUserInteractionsFactory>(from.receivedMessageBoxConnectorViewModelFactory, boxes),
        make<OLRemotePrintingClientUserInteractionsFactory>(from.remotePrintingClientConnectorViewModelFactory, boxes,
                                                            services.userNotificationCenter, services.dockTileFacade),
        make<OLRemoteRebootClientUserInteractionsFactory>(from.remoteRebootClientConnectorViewModelFactory),
    };
}

OLRemoteControlClientUISession::OLRemoteControlClientUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

void OLRemoteControlClientUISession::pendingSessionAdded(const OLPromptaidWaitingRoomViewModelFactory& viewModelFactory)
{
    const auto self = sharedFrom(this);
    m_pendingSession.open(viewModelFactory, m_services);
}

void OLRemoteControlClientUISession::runningSessionAdded(const RunningSession& running)
{
    const auto self = sharedFrom(this);
    m_pendingSession.close();
    m_userInteractions.add(running.userInteractionsFactory->createUserInteractionFactories(m_services));

    m_showsWidgetPanel = running.showWidgetPanel;
    m_remoteScreenListViewModel = running.remoteScreenListViewModelFactory.newRemoteControlRemoteScreenListViewModel();
    if (const auto screens = m_remoteScreenListViewModel) {
        screens->delegate = self;
        screens->start();
    }

    WidgetPanelOptions options = sessionPanelOptions(m_services, running.uiSessionState);
    options.scalingMediator = m_scalingMediator;
    m_widgetPanel =
        sessionPanelFactory(running.panelViewModels, m_services)->newWidgetPanelWithScalingMediator(options);
    if (running.showWidgetPanel)
        m_widgetPanel->showWindow();
    running.uiReadyCallback();
}

void OLRemoteControlClientUISession::teardownUISession()
{
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();
    // A copy, since the host may remove a screen whose window closes.
    const auto windows = m_remoteScreenWindowControllers;
    for (const auto& window : windows)
        resetAndClose(window);
    m_pendingSession.close();
    if (m_widgetPanel)
        m_widgetPanel->closeControl();
}

std::shared_ptr<OLUISessionState> OLRemoteControlClientUISession::uiSessionState() const
{
    return OLRemoteControlUISessionStateImpl::snapshotOf(m_widgetPanel.get());
}

void OLRemoteControlClientUISession::addedRemoteScreenWithViewModel(
    const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel>& viewModel)
{
    if (!viewModel)
        return;
    auto window = m_remoteScreenWindowControllers.value(viewModel->remoteScreenIdentifier);
    if (!window) {
        window = m_services.clientWindowFactory->newClientWindowController();
        m_remoteScreenWindowControllers.insert(viewModel->remoteScreenIdentifier, window);
    }
    window->leaveRoomAtRight(m_showsWidgetPanel ? widgetPanelRoom : 0);
    window->resetClientWindowContent();

    const OLRemoteControlClientViewControllerFactory::Services contentServices{
        .invitationFactory = m_services.invitationFactory,
        .loginMediator = m_services.loginMediator,
        .touchBarFactory = m_services.touchBarViewModelFactory,
        .scalingMediator = m_scalingMediator,
        .messageBoxFactory = m_services.messageBoxFactory,
        .feedbackWindowControllerFactory = m_services.feedbackWindowControllerFactory,
        .accountPictureLoaderFactory = m_services.accountPictureLoaderFactory,
    };
    window->setClientWindowContentViewModel(
        viewModel,
        {make<OLRCWaitingRoomViewControllerFactory>(viewModel, m_services.customizationProperties),
         make<OLRemoteControlClientViewControllerFactory>(viewModel, contentServices)},
        OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(viewModel->leaveSessionViewModelFactory,
                                                                     m_services.messageBoxFactory));
}

void OLRemoteControlClientUISession::removedRemoteScreenWithRemoteScreenId(const QString& remoteScreenId)
{
    // The window goes with its controller.
    if (const auto window = m_remoteScreenWindowControllers.take(remoteScreenId))
        window->resetClientWindowContent();
}

} // namespace ol
