// The errors, questions and notices of the file-transfer window.

#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferProgressWindowController.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace {

// The switch has no default, so a compiler can warn about an enumerator without a case. A value
// that matches none falls through to nullopt, and handleError then shows nothing.
std::optional<QString> messageFor(OLFileTransferError error)
{
    switch (error) {
    case OLFileTransferError::DrivesNotTransferable:
        return IDS_FT_NO_DRIVES_TRANSFER();
    case OLFileTransferError::NoLocalDestination:
        return IDS_FT_EMPTY_LOCAL_DESTINATION();
    case OLFileTransferError::InvalidRemoteSelection:
        return IDS_FT_INVALID_REMOTE_SELECTION();
    case OLFileTransferError::EmptyLocalSelection:
        return IDS_FT_EMPTY_LOCAL_SELECTION();
    case OLFileTransferError::FolderNameTooLong:
        return u"Folder name is too long."_s;
    case OLFileTransferError::NoRecentItems:
        return IDS_FT_RECENT_ITEMS_NOTHING_FOUND();
    }
    return std::nullopt;
}

} // namespace

/// Null before the window has loaded, and once it has closed.
OLWindow* OLFileTransferWindowController::openWindow()
{
    // The loaded state is tested first, so window() is not called for a window that has not been
    // loaded.
    return isWindowLoaded() && !window()->isClosed() ? window() : nullptr;
}

// While m_processController is set, its window carries the questions about files, so that they
// appear at the transfer they belong to. Otherwise it is the main window, and the result can be
// null, which callers must check.
OLWindow* OLFileTransferWindowController::fileMessageParent()
{
    return m_processController ? m_processController->window() : openWindow();
}

// The common end of the errors from uploads, downloads and new remote folders, which all pass this
// method on as a callback.
void OLFileTransferWindowController::handleError(OLFileTransferError error)
{
    if (const std::optional<QString> message = messageFor(error))
        showErrorMessageBox(*message);
}

void OLFileTransferWindowController::showErrorMessageBox(const QString& message)
{
    m_messageBoxFactory->newMessageBoxWithTitle({}, message)->showMessageBoxModalAsSheet(openWindow());
}

// The answer to the question that both delete actions hand to their view model. True means that
// the user has agreed.
bool OLFileTransferWindowController::confirmDeleteItems(qsizetype count)
{
    // Without items or without a window to ask in, the answer is no, and no box appears.
    if (count == 0 || !openWindow())
        return false;

    // One item gets a text without a number, while three items get the plural text with the 3
    // filled in.
    const QString question = count == 1 ? IDS_FT_ASK_DELETE_ITEM() : IDS_FT_ASK_DELETE_ITEMS(count);
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(IDS_CONFIRMATION, question);
    box->setDefaultButtonTitleType(ButtonTitleType::Delete);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    // Only the Delete button gives Default. Any other way of ending the box counts as a no.
    return box->showMessageBoxModalAsSheet(window()) == MessageBoxResult::Default;
}

OLFileExistsAnswer OLFileTransferWindowController::showFileAlreadyExistsMessageBoxWithTitle(const QString& title,
                                                                                            const QString& message)
{
    // With no window to ask in, the answer is Cancel, so that no file is replaced without a
    // question.
    OLWindow* parent = fileMessageParent();
    if (!parent)
        return OLFileExistsAnswer::Cancel;

    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(title, message);
    // Each button slot matches a case in the switch below, so the two must change together. Skip
    // is the default button, which leaves the existing file alone.
    box->setDefaultButtonTitleType(ButtonTitleType::Skip);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    box->setOtherButtonTitleType(ButtonTitleType::Replace);
    box->setMiscellaneousButtonTitleType(ButtonTitleType::ReplaceAll);
    switch (box->showMessageBoxModalAsSheet(parent)) {
    case MessageBoxResult::Default:
        return OLFileExistsAnswer::Skip;
    case MessageBoxResult::Other:
        return OLFileExistsAnswer::Replace;
    case MessageBoxResult::Miscellaneous:
        return OLFileExistsAnswer::ReplaceAll;
    // Covers the Cancel button, which is the alternate one, and any result that has no case.
    default:
        return OLFileExistsAnswer::Cancel;
    }
}

OLFileErrorAnswer OLFileTransferWindowController::showFileErrorMessageBoxWithTitle(const QString& title,
                                                                                   const QString& message,
                                                                                   bool isSkipSupported)
{
    OLWindow* parent = fileMessageParent();
    // Without Skip there is nothing to choose, so the message goes out as a mere notice and the
    // answer is Cancel. If the parent is missing, showFileInfoWithTitle finds none either and
    // shows nothing.
    if (!parent || !isSkipSupported) {
        showFileInfoWithTitle(title, message);
        return OLFileErrorAnswer::Cancel;
    }

    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(title, message);
    // The slots are the other way round than in the box for existing files: here Cancel is the
    // default and Skip the alternate button, so only Alternate means Skip.
    box->setDefaultButtonTitleType(ButtonTitleType::Cancel);
    box->setAlternateButtonTitleType(ButtonTitleType::Skip);
    const bool skips = box->showMessageBoxModalAsSheet(parent) == MessageBoxResult::Alternate;
    return skips ? OLFileErrorAnswer::Skip : OLFileErrorAnswer::Cancel;
}

// A notice without an answer: the result of the box is not read, and with no window the message is
// dropped.
void OLFileTransferWindowController::showFileInfoWithTitle(const QString& title, const QString& message)
{
    if (OLWindow* parent = fileMessageParent())
        m_messageBoxFactory->newMessageBoxWithTitle(title, message)->showMessageBoxAsSheet(parent);
}

} // namespace ol
