/*
 * Ends the dialog, sheet or popover around a view controller with a result, then runs the close
 * callback. Both public methods meet in `closeDialog`.
 */
#include "core_ui/controllers/OLDialogViewController.h"

#include "core_ui/windows/PopoverWindow.h"

#include <QPushButton>

namespace ol {

void OLDialogViewController::closeDialogOK()
{
    closeDialog(DialogResult::OK);
}

void OLDialogViewController::closeDialogCancel()
{
    closeDialog(DialogResult::Cancel);
}

void OLDialogViewController::setDialogButtons(QPushButton* okButton, QAbstractButton* cancelButton)
{
    if (okButton) {
        okButton->setDefault(true);
        onClick(okButton, &OLDialogViewController::closeDialogOK);
    }
    if (cancelButton)
        onClick(cancelButton, &OLDialogViewController::closeDialogCancel);
}

void OLDialogViewController::closeDialog(DialogResult result)
{
    // Closing the host may release the last other owner, and `dialogDidClose` still has to run.
    const auto self = sharedFrom(this);
    // `view` would build a view that was never loaded, just to close it.
    OLWindow* host = isViewLoaded() ? OLWindow::of(view()) : nullptr;
    if (host && (host->isDialog() || host->isSheet() || qobject_cast<PopoverWindow*>(host)))
        host->closeWithResult(result);
    dialogDidClose();
}

void OLDialogViewController::dialogDidClose()
{
    // A container window may have called this already while closing; taking the callback out keeps
    // it to one run.
    m_didCloseCallback.take()();
}

} // namespace ol
