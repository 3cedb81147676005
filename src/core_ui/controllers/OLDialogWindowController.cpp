/*
 * Runs a dialog that owns its window: the buttons and the user's own closing lead to
 * `closeWithResult`, and `windowDidClose` records how it ended.
 */
#include "core_ui/controllers/OLDialogWindowController.h"

#include "core_ui/windows/Application.h"

#include <QPushButton>

namespace ol {

void OLDialogWindowController::closeDialogOK()
{
    window()->closeWithResult(DialogResult::OK);
}

void OLDialogWindowController::closeDialogCancel()
{
    window()->closeWithResult(DialogResult::Cancel);
}

DialogResult OLDialogWindowController::runModal()
{
    return Application::runModalForWindow(window());
}

void OLDialogWindowController::setDialogButtons(QPushButton* okButton, QAbstractButton* cancelButton)
{
    if (okButton) {
        window()->setDefaultButton(okButton);
        // A pointer to a virtual method calls the override, so checks added by a subclass apply to
        // the button as well.
        onClick(okButton, &OLDialogWindowController::closeDialogOK);
    }
    if (cancelButton)
        onClick(cancelButton, &OLDialogWindowController::closeDialogCancel);
}

OLWindow* OLDialogWindowController::createWindow()
{
    auto* dialog = new OLWindow(Qt::Dialog);
    dialog->setResizable(false);
    return dialog;
}

void OLDialogWindowController::windowDidClose(DialogResult result)
{
    // Stored first, so that the callback can already read `dialogResult`.
    m_result = result;
    m_didCloseCallback();
}

void OLDialogWindowController::closeForUser()
{
    // Calls the virtual method, so a subclass may also keep the dialog open here.
    closeDialogCancel();
}

} // namespace ol
