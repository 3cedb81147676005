#include "sessions/remote_support/RemoteSupportUISessions.h"

#include "augmented_reality/OLARClientWindowControllerFactory.h"
#include "session_base/interactions/SessionUserInteractions.h"
#include "session_windows/remote_support/OLRSWebViewWindowController.h"

#include <utility>

namespace ol {

namespace {

RemoteSupportServices supportServices(const UISessionServices& services)
{
    return {
        .messageBoxFactory = services.messageBoxFactory,
        .clientWindowFactory = services.clientWindowFactory,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .feedbackWindowControllerFactory = services.feedbackWindowControllerFactory,
        .touchBarViewModelFactory = services.touchBarViewModelFactory,
    };
}

void start(const std::shared_ptr<OLRSStartupViewModel>& startup, std::weak_ptr<OLRSStartupDelegate> delegate)
{
    if (!startup)
        return;
    startup->delegate = std::move(delegate);
    startup->start();
}

} // namespace

std::shared_ptr<OLRemoteSupportClientUISessionUserInteractionFactory>
OLRemoteSupportClientUISessionUserInteractionFactory::create(Connectors connectors)
{
    using Factory = OLRemoteSupportClientUISessionUserInteractionFactory;
    if (!connectors.sessionRecordingConnectorViewModelFactory.newSessionRecordingConnectorViewModel)
        return nullptr;
    return std::make_shared<Factory>(Factory(std::move(connectors)));
}

OLRemoteSupportClientUISessionUserInteractionFactory::OLRemoteSupportClientUISessionUserInteractionFactory(
    Connectors connectors)
    : m_connectors(std::move(connectors))
{
}

UserInteractionsFactories OLRemoteSupportClientUISessionUserInteractionFactory::createUserInteractionFactories(
    const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory) const
{
    UserInteractionsFactories factories;
    const auto add = [&](const OLSessionRecordingConnectorViewModelFactory& connector, const QString& extension) {
        if (connector.newSessionRecordingConnectorViewModel) {
            factories.push_back(std::make_shared<OLSessionRecordingUserInteractionsFactory>(
                connector, messageBoxFactory, m_connectors.shouldDialogRunModalCallback, extension));
        }
    };
    add(m_connectors.sessionRecordingConnectorViewModelFactory, m_connectors.sessionRecordingExtension);
    add(m_connectors.sessionRecordingConnectorVantorViewModelFactory, m_connectors.sessionRecordingVantorExtension);
    return factories;
}

OLRemoteSupportClientUISession::OLRemoteSupportClientUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

OLRemoteSupportClientUISession::~OLRemoteSupportClientUISession() = default;

void OLRemoteSupportClientUISession::runningSessionAdded(
    const OLRSStartupViewModelFactory& startupViewModelFactory, SessionPanelViewModels panelViewModels,
    std::shared_ptr<OLARClientWindowControllerFactory> arWindowControllerFactory,
    const OLRemoteSupportClientUISessionUserInteractionFactory& userInteractionsFactory,
    const Callback<void()>& uiReadyCallback)
{
    const auto self = sharedFrom(this);
    m_userInteractions.add(userInteractionsFactory.createUserInteractionFactories(m_services.messageBoxFactory));
    panelViewModels.localCameraViewModelFactory = {};
    m_widgetPanelFactory = sessionPanelFactory(panelViewModels, m_services);
    m_arWindowControllerFactory = std::move(arWindowControllerFactory);

    m_rsStartupViewModel = startupViewModelFactory.newRSStartupViewModel();
    start(m_rsStartupViewModel, self);
    uiReadyCallback();
}

void OLRemoteSupportClientUISession::rsReadyWithViewModel(std::shared_ptr<OLRSWindowViewModel> viewModel)
{
    const auto window = make<OLRSWebViewWindowController>(std::move(viewModel), supportServices(m_services),
                                                          m_services.preferencesMediator);
    m_rsWindowController = window;
    window->showWebViewWindow();
}

void OLRemoteSupportClientUISession::rsScreenSharingReadyWithViewModel(
    std::shared_ptr<OLRSScreenModuleViewModel> viewModel)
{
    m_sdkContentController = make<OLRSContentController>(viewModel, supportServices(m_services), true);
    // Its view model shows it.
    m_widgetPanel = m_widgetPanelFactory
                        ? m_widgetPanelFactory->newWidgetPanelWithScalingMediator(sessionPanelOptions(m_services))
                        : nullptr;
    if (m_widgetPanel)
        m_sdkContentController->leaveRoomAtRight(widgetPanelRoom);
    viewModel->triggerSDKSession();
}

void OLRemoteSupportClientUISession::arReadyWithFtModuleViewModel(
    std::shared_ptr<OLRSFiletransferModuleViewModel> viewModel)
{
    m_arWindowController =
        m_arWindowControllerFactory
            ? m_arWindowControllerFactory->newARClientWindowControllerWithFtModuleViewModel(std::move(viewModel))
            : nullptr;
    if (const auto window = m_arWindowController)
        window->showWindow();
}

void OLRemoteSupportClientUISession::setContentController(std::shared_ptr<OLRSContentController> controller)
{
    if (const auto window = m_rsWindowController)
        window->setContentController(std::move(controller));
}

void OLRemoteSupportClientUISession::teardownUISession()
{
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();

    // Each is taken before it is told, since a host that hears of a close may tear the session down again.
    if (const auto window = std::exchange(m_arWindowController, nullptr))
        window->close();
    if (const auto window = std::exchange(m_rsWindowController, nullptr))
        window->closeWindow();
    if (const auto content = std::exchange(m_sdkContentController, nullptr))
        content->closeSession();
    if (const auto panel = m_widgetPanel)
        panel->closeControl();
}

OLRemoteSupportScreenSharingClientUISession::OLRemoteSupportScreenSharingClientUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

void OLRemoteSupportScreenSharingClientUISession::runningSessionAdded(
    const OLRSStartupViewModelFactory& startupViewModelFactory,
    std::shared_ptr<OLRemoteSupportClientUISession> associatedSession,
    const OLRemoteSupportClientUISessionUserInteractionFactory& userInteractionsFactory,
    const Callback<void()>& uiReadyCallback)
{
    const auto self = sharedFrom(this);
    m_userInteractions.add(userInteractionsFactory.createUserInteractionFactories(m_services.messageBoxFactory));
    m_remoteSupportUISession = std::move(associatedSession);

    m_rsStartupViewModel = startupViewModelFactory.newRSStartupViewModel();
    start(m_rsStartupViewModel, self);
    uiReadyCallback();
}

void OLRemoteSupportScreenSharingClientUISession::rsScreenSharingReadyWithViewModel(
    std::shared_ptr<OLRSScreenModuleViewModel> viewModel)
{
    m_contentController = make<OLRSContentController>(viewModel, supportServices(m_services), false);
    viewModel->triggerSDKSession();
    if (m_remoteSupportUISession)
        m_remoteSupportUISession->setContentController(m_contentController);
}

void OLRemoteSupportScreenSharingClientUISession::teardownUISession()
{
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();
    if (const auto content = std::exchange(m_contentController, nullptr))
        content->closeSession();
    if (m_remoteSupportUISession)
        m_remoteSupportUISession->setContentController(nullptr);
}

} // namespace ol
