#include "session_windows/file_transfer/OLFileTransferUIController.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Addresses.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

OLFileTransferUIController::OLFileTransferUIController(
    OLFileTransferStartupViewModelFactory startupFTFactory, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_startupFTFactory(std::move(startupFTFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
{
}

OLFileTransferUIController::~OLFileTransferUIController()
{
    endStartup();
}

void OLFileTransferUIController::showFileTransfer()
{
    if (const auto controller = fileTransferWindowController()) {
        controller->showWindow();
        return;
    }

    endStartup();
    // Held here too, since a result that comes at once releases it.
    const auto startup = m_startupFTFactory.newFileTransferStartupViewModel();
    m_startUpViewModel = startup;
    if (!startup)
        return;

    const auto whileCurrent = [this](auto step) {
        return weakCallback(this, [this, step, number = m_startupNumber](const auto&... arguments) {
            if (number == m_startupNumber)
                std::invoke(step, this, arguments...);
        });
    };
    startup->initializeSession(whileCurrent(&OLFileTransferUIController::filetransferInitializationResult),
                               whileCurrent(&OLFileTransferUIController::showRequiresConfirmationMessageBox));
}

void OLFileTransferUIController::closeFileTransfer()
{
    // Otherwise a late yes would open a window for a connection that has ended.
    endStartup();
    if (const auto controller = fileTransferWindowController())
        controller->close();
}

std::shared_ptr<OLWindowController> OLFileTransferUIController::fileTransferWindowController() const
{
    // A call that is still returning can hold the controller of a closed window.
    const auto controller = m_fileTransferWindowController.lock();
    return controller && !controller->window()->isClosed() ? controller : nullptr;
}

void OLFileTransferUIController::endStartup()
{
    ++m_startupNumber;
    m_startUpViewModel.reset();
    closeMessageBox(m_waitForConfirmationMessagebox, MessageBoxResult::NoAnswer);
}

void OLFileTransferUIController::filetransferInitializationResult(
    OLFileTransferStartupResult result, const OLFileTransferWindowViewModelFactory& windowViewModelFactory)
{
    // The factory may be a member of the view model that is about to be released.
    const auto startup = m_startUpViewModel;
    endStartup();
    switch (result) {
    case OLFileTransferStartupResult::Granted:
        showFileTransferWindow(windowViewModelFactory);
        break;
    case OLFileTransferStartupResult::RemotePermissionsMissing:
        showFileTransferDeniedRemoteSystemPermissionsMessageBox();
        break;
    case OLFileTransferStartupResult::DeniedByAccessControls:
        showFileTransferDeniedAccessControlsMessageBox();
        break;
    }
}

void OLFileTransferUIController::showRequiresConfirmationMessageBox()
{
    closeMessageBox(m_waitForConfirmationMessagebox, MessageBoxResult::NoAnswer);
    const auto box =
        m_messageBoxFactory->newMessageBoxWithTitle(IDS_ACCESS_ACCESSCONTROL_CAPTION, IDS_ACCESS_WAITFORCONFIRMATION);
    m_waitForConfirmationMessagebox = box;
    box->showMessageBox();
}

void OLFileTransferUIController::showFileTransferDeniedAccessControlsMessageBox()
{
    m_messageBoxFactory
        ->newMessageBoxWithTitle(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION, IDS_ACCESS_NOCONFIRMATION_TOSTARTFT)
        ->showMessageBox();
}

void OLFileTransferUIController::showFileTransferDeniedRemoteSystemPermissionsMessageBox()
{
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(
        IDS_FILETRANSFER_CONNECTION_ABORTED, IDS_FILETRANSFER_REMOTE_SYSTEM_PERMISSIONS_NOT_SUFFICIENT);
    box->setDefaultButtonTitleType(ButtonTitleType::OK);
    box->setAlternateButtonTitleType(ButtonTitleType::LearnMore);
    box->setAlternateButtonCallback(
        [] { Desktop::current().openURL(Addresses::current().onWebsite(IDS_FILETRANSFER_BLOCKED_HELP_URL)); });
    box->showMessageBox();
}

void OLFileTransferUIController::showFileTransferWindow(
    const OLFileTransferWindowViewModelFactory& windowViewModelFactory)
{
    OLFileTransferWindowControllerFactory factory(windowViewModelFactory, m_messageBoxFactory,
                                                  m_accountPictureLoaderFactory);
    if (const auto controller = factory.newWindowController()) {
        m_fileTransferWindowController = controller;
        controller->showWindow();
    }
}

} // namespace ol
