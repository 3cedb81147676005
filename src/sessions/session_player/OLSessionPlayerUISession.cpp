#include "sessions/session_player/OLSessionPlayerUISession.h"

#include "session_base/client_window/OLClientWindow.h"
#include "session_windows/session_player/OLSessionPlayerViewController.h"
#include "sessions/SessionWindows.h"

#include <utility>

namespace ol {

OLSessionPlayerUISession::OLSessionPlayerUISession(
    UISessionServices services,
    std::shared_ptr<OLSessionPlayerClientWindowContentAbstractFactory> abstractContentFactory)
    : m_services(std::move(services))
    , m_abstractContentFactory(std::move(abstractContentFactory))
{
}

void OLSessionPlayerUISession::runningSessionAdded(const OLSessionPlayerSessionViewModelFactory& viewModelFactory,
                                                   const Callback<void()>& uiReadyCallback)
{
    if (const auto viewModel = viewModelFactory.newSessionPlayerSessionViewModel()) {
        const auto leaveFactory = OLLeaveSessionControllerFactoryImpl::factoryForNonCollaboration(
            viewModel->leaveSessionViewModelFactory, m_services.messageBoxFactory);
        m_clientWindowController = m_services.clientWindowFactory->newClientWindowController();
        m_clientWindowController->setClientWindowContentViewModel(
            viewModel, {m_abstractContentFactory->remoteScreenFactoryWithViewModel(viewModel)}, leaveFactory);
    }
    uiReadyCallback();
}

void OLSessionPlayerUISession::teardownUISession()
{
    resetAndClose(m_clientWindowController);
}

} // namespace ol
