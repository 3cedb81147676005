/*
 * Shows the messages that a view model hands over through a callback as sheets. A new message
 * closes the previous box before its own is made, and the destructor closes the last one.
 */
#include "session_base/handlers/OLRemoteScreenSessionMessageHandler.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

OLRemoteScreenSessionMessageHandler::OLRemoteScreenSessionMessageHandler(
    std::shared_ptr<OLRemoteScreenSessionMessageViewModel> viewModel,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, OLViewController* viewController)
    : m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_viewController(viewController)
{
}

OLRemoteScreenSessionMessageHandler::~OLRemoteScreenSessionMessageHandler()
{
    closeMessageBox(m_box, MessageBoxResult::Default);
}

void OLRemoteScreenSessionMessageHandler::didConstruct()
{
    // The handler owns the view model, which stores this callback; a strong reference in it would
    // keep both alive for good.
    m_viewModel->showMessageCallback = weakCallback(this, &OLRemoteScreenSessionMessageHandler::showMessage);
}

void OLRemoteScreenSessionMessageHandler::showMessage(const QString& title, const QString& message)
{
    closeMessageBox(m_box, MessageBoxResult::Default);
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(
        title.isEmpty() ? QString(L10nGlobal::IDS_INFORMATION) : title, message);
    m_box = box;
    // The view controller may be gone by now: the `QPointer` is null then, and the box is shown
    // without a window to hang on.
    box->showMessageBoxAsSheet(m_viewController ? m_viewController->window() : nullptr);
}

} // namespace ol
