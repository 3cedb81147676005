/*
 * Carries out the commands of the expert's window: voice, screenshot, recording, screen sharing,
 * file transfer and session comment. The toggles first ask isRecording() or isSharingScreen() for
 * the current state and then call either start or stop on the part concerned. Recording, screen
 * sharing and file transfer can be absent, so their pointers are tested before use. Failures that
 * need no window go through showError() to the message box factory, while displayError() attaches
 * a sheet to the window itself.
 */
#include "augmented_reality/ARErrors.h"
#include "augmented_reality/ARTexts.h"
#include "augmented_reality/OLARClientWindowController.h"
#include "augmented_reality/Screenshot.h"
#include "augmented_reality/screen_sharing/OLARScreenSharingWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/toolbar/OLToolbarItemParameter.h"
#include "core_ui/windows/OLPopover.h"
#include "core_ui/windows/OLWindow.h"
#include "session_base/dialogs/OLSessionCommentViewController.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

void OLARClientWindowController::openVoIPPreferences()
{
    m_services.preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::Voice);
}

void OLARClientWindowController::toggleMicrophone()
{
    m_viewModels.localVoipViewModel->toggleMicrophone(
        weakCallback(this, [this](OLLocalVoipResult result) { m_localVoIPResultHandler.handleResult(result); }));
}

void OLARClientWindowController::takeScreenShot()
{
    // The picture is taken before the save panel opens, so it shows the moment of the command and
    // not what the stream shows once a file has been chosen.
    const QImage image = window()->screenshotContent();
    if (image.isNull())
        return;

    OLARClientViewModel& client = *m_viewModels.viewModel;
    const QString identifier = client.notifyTakeScreenshotPressed();
    const auto choice =
        Desktop::current().runSavePanel(screenshotPanel(m_viewModels.videoViewModel->defaultScreenshotFilename()));
    // A cancelled panel is reported with an empty path under the identifier handed out above. In
    // the last branch `saved` is still in scope, because a variable declared in an `if` condition
    // lives on into its `else`.
    if (!choice)
        client.notifyScreenshotSaved(identifier, {});
    else if (const Result<> saved = saveScreenshot(image, *choice))
        client.notifyScreenshotSaved(identifier, choice->url.toLocalFile());
    else
        showError(saved.error());
}

void OLARClientWindowController::toggleRecording()
{
    // isRecording() also answers false when this pointer is null, so without this test the start
    // branch would dereference null.
    if (!m_viewModels.sessionRecordingViewModel)
        return;

    if (isRecording())
        m_viewModels.sessionRecordingViewModel->stopRecording(showingFailure(this, *m_services.messageBoxFactory));
    else
        m_viewModels.sessionRecordingViewModel->startRecording(showingFailure(this, *m_services.messageBoxFactory));
}

void OLARClientWindowController::handleRecordingError(OLARRecordingError error)
{
    showError(errorFor(error));
}

void OLARClientWindowController::toggleScreenShare()
{
    const auto frame = m_screenSharingWindowController;
    if (frame && isSharingScreen())
        frame->stopSharingAction();
    else if (frame)
        frame->startSharing(showingFailure(this, *m_services.messageBoxFactory));
}

void OLARClientWindowController::sendFileAction()
{
    if (m_viewModels.ftModuleViewModel) {
        m_viewModels.ftModuleViewModel->triggerFileTransferSession();
        return;
    }
    const OLAlert alert{.messageText = L10nGlobal::IDS_AR_REMOTE_DOESNT_SUPPORT_RECEIVING_FILES_TITLE,
                        .informativeText = L10nGlobal::IDS_AR_REMOTE_DOESNT_SUPPORT_RECEIVING_FILES};
    alert.runModal();
}

void OLARClientWindowController::showFileTransferWindow()
{
    // Nothing would close a window that opened after the session.
    if (!m_viewModels.ftModuleViewModel || m_closing != Closing::NotBegun)
        return;

    // Made on first use and then kept, so a later call shows the same controller again.
    if (!m_fileTransferUIController) {
        m_fileTransferUIController =
            make<OLFileTransferUIController>(m_viewModels.ftModuleViewModel->startupFTFactory,
                                             m_services.messageBoxFactory, m_services.accountPictureLoaderFactory);
    }
    m_fileTransferUIController->showFileTransfer();
}

void OLARClientWindowController::displayError(const Error& error)
{
    // window() is asked only once the window is loaded. With no open window to carry the sheet,
    // the error is dropped.
    if (isWindowLoaded() && !window()->isClosed())
        presentErrorAsSheet(error, window());
}

void OLARClientWindowController::showSessionComment(const ToolbarSender& sender)
{
    // If no popover could be made, the member stays null and the next click tries again.
    if (!m_sessionCommentPopover)
        m_sessionCommentPopover = OLSessionCommentViewController::newPopover(m_services.sessionCommentViewModelFactory);
    if (m_sessionCommentPopover)
        m_sessionCommentPopover->showRelativeToRect({}, sender.view, Qt::BottomEdge);
}

void OLARClientWindowController::showError(const Error& error)
{
    showVantorError(*m_services.messageBoxFactory, error);
}

} // namespace ol
