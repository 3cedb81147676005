/*
 * Runs the user interface of file-transfer sessions, outgoing and incoming. On either side
 * runningSessionAdded() first adds the interactions, then shows the window or panel, and last
 * reports through uiReadyCallback. teardownUISession() ends the interactions before it closes that
 * window or panel. The sessions take a shared pointer to themselves in these methods, so they must
 * already be owned by one when they are called.
 */
#include "sessions/file_transfer/FileTransferUISessions.h"

#include "session_base/interactions/SessionUserInteractions.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "sessions/connectors/AccessUserInteractions.h"
#include "sessions/connectors/FeatureUserInteractions.h"

#include <utility>

namespace ol {

std::shared_ptr<OLFileTransferClientUISessionUserInteractionFactory>
OLFileTransferClientUISessionUserInteractionFactory::create(
    OLClientAccessControlsConnectorViewModelFactory clientAccessControlsConnectorViewModelFactory)
{
    // Without this function no access control view model could be made later, so the caller learns
    // of it here by getting null.
    if (!clientAccessControlsConnectorViewModelFactory.newClientAccessControlsConnectorViewModel)
        return nullptr;
    // make_shared cannot reach the private constructor. A temporary is therefore built here, where
    // it is accessible, and the shared object is constructed from it through the implicit public
    // constructor. As the member is const, that second step copies the view model factory.
    return std::make_shared<OLFileTransferClientUISessionUserInteractionFactory>(
        OLFileTransferClientUISessionUserInteractionFactory(std::move(clientAccessControlsConnectorViewModelFactory)));
}

OLFileTransferClientUISessionUserInteractionFactory::OLFileTransferClientUISessionUserInteractionFactory(
    OLClientAccessControlsConnectorViewModelFactory accessControls)
    : m_accessControls(std::move(accessControls))
{
}

UserInteractionsFactories OLFileTransferClientUISessionUserInteractionFactory::createUserInteractionFactories(
    const UISessionServices& services) const
{
    return {make<OLClientAccessControlsUserInteractionsFactory>(m_accessControls, services.messageBoxFactory)};
}

OLFileTransferClientUISession::OLFileTransferClientUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

void OLFileTransferClientUISession::runningSessionAdded(
    const OLFileTransferStartupViewModelFactory& startupViewModelFactory,
    const OLFileTransferClientUISessionUserInteractionFactory& userInteractionsFactory,
    const Callback<void()>& uiReadyCallback)
{
    // The callback at the end is the caller's code and may drop the last outside reference to this
    // session. The local one keeps the members valid until the method returns.
    const auto self = sharedFrom(this);
    m_userInteractions.add(userInteractionsFactory.createUserInteractionFactories(m_services));
    m_fileTransferUIController = make<OLFileTransferUIController>(startupViewModelFactory, m_services.messageBoxFactory,
                                                                  m_services.accountPictureLoaderFactory);
    m_fileTransferUIController->showFileTransfer();
    uiReadyCallback();
}

void OLFileTransferClientUISession::teardownUISession()
{
    // Closing interactions and windows can lead the owner to release the session, so it is held
    // until both steps are done.
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();
    // Null if the session is torn down before runningSessionAdded() has created the controller.
    if (m_fileTransferUIController)
        m_fileTransferUIController->closeFileTransfer();
}

UserInteractionsFactories OLFileTransferServerUISessionUserInteractionFactory::createUserInteractionFactories(
    const UISessionServices& services) const
{
    return {
        make<OLFileTransferServerUserInteractionsFactory>(fileTransferServerConnectorViewModelFactory),
        make<OLReceivedMessageBoxUserInteractionsFactory>(receivedMessageBoxConnectorViewModelFactory,
                                                          services.messageBoxFactory),
    };
}

OLFileTransferServerUISession::OLFileTransferServerUISession(UISessionServices services)
    : m_services(std::move(services))
{
}

void OLFileTransferServerUISession::runningSessionAdded(const RunningSession& running)
{
    const auto self = sharedFrom(this);
    m_userInteractions.add(running.userInteractionsFactory.createUserInteractionFactories(m_services));
    // The panel is joined through the callbacks in sharedPanel rather than created for this
    // session alone. The kind is fixed here, since a file transfer is not a collaboration.
    m_widgetPanel = joinSharedPanel(running.panelViewModels, running.sharedPanel, m_services,
                                    OLLeaveSessionController::Kind::NonCollaboration);
    m_widgetPanel->showWindow();
    running.uiReadyCallback();
}

void OLFileTransferServerUISession::teardownUISession()
{
    const auto self = sharedFrom(this);
    m_userInteractions.teardown();
    // There is no panel to leave if the session never got as far as runningSessionAdded().
    if (m_widgetPanel)
        m_widgetPanel->closeControl();
}

} // namespace ol
