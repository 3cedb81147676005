/*
 * Puts the question whether a session should end, and passes the order to end it on to the view
 * model. Asking and leaving are separate steps: shouldLeaveSession only returns the answer, and
 * the caller then decides whether to call leaveSessionWithType. The factory fixes the kind of
 * session once and makes a controller with its own view model on each request.
 */
#include "session_base/OLLeaveSessionController.h"

#include "session_base/SessionBaseTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

// The view model must not be null, as it is used without a check. The message box factory may be,
// and then nothing is asked.
OLLeaveSessionController::OLLeaveSessionController(Kind kind, std::shared_ptr<OLLeaveSessionViewModel> viewModel,
                                                   std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_kind(kind)
    , m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

bool OLLeaveSessionController::shouldLeaveSession(QWidget* parent)
{
    if (!needsConfirmation() || !m_messageBoxFactory)
        return true;

    // The title is the same for both kinds; only the message below it differs.
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(
        IDS_LEAVE_SESSION_TITLE,
        m_kind == Kind::RemoteControl ? IDS_LEAVE_SESSION_REMOTE_CONTROL : IDS_LEAVE_SESSION_NON_COLLABORATION);
    box->setDefaultButtonTitle(IDS_LEAVE_SESSION_BUTTON);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    // Only the button that ends the session counts as yes. Cancel, or any other result, keeps the
    // session.
    return box->showMessageBoxModalAsSheet(parent) == MessageBoxResult::Default;
}

void OLLeaveSessionController::leaveSessionWithType(OLLeaveSessionType type)
{
    // The host may release this controller inside the call.
    const auto viewModel = m_viewModel;
    // Nothing of this controller is touched from here on; the local pointer alone keeps the view
    // model alive until the call returns.
    viewModel->leaveSessionWithType(type);
}

std::shared_ptr<OLLeaveSessionControllerFactory>
OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(OLLeaveSessionViewModelFactory viewModelFactory,
                                                             std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
{
    return make<OLLeaveSessionControllerFactoryImpl>(OLLeaveSessionController::Kind::RemoteControl,
                                                     std::move(viewModelFactory), std::move(messageBoxFactory));
}

std::shared_ptr<OLLeaveSessionControllerFactory>
OLLeaveSessionControllerFactoryImpl::factoryForNonCollaboration(OLLeaveSessionViewModelFactory viewModelFactory,
                                                                std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
{
    return make<OLLeaveSessionControllerFactoryImpl>(OLLeaveSessionController::Kind::NonCollaboration,
                                                     std::move(viewModelFactory), std::move(messageBoxFactory));
}

OLLeaveSessionControllerFactoryImpl::OLLeaveSessionControllerFactoryImpl(
    OLLeaveSessionController::Kind kind, OLLeaveSessionViewModelFactory viewModelFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_kind(kind)
    , m_viewModelFactory(std::move(viewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLLeaveSessionController> OLLeaveSessionControllerFactoryImpl::newLeaveSessionController()
{
    // Without a view model there is no controller, so callers have to expect null. The message box
    // factory is copied, not moved, because later controllers need it too.
    auto viewModel = m_viewModelFactory.newLeaveSessionViewModel();
    return viewModel ? make<OLLeaveSessionController>(m_kind, std::move(viewModel), m_messageBoxFactory) : nullptr;
}

} // namespace ol
