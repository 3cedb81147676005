#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/DialogResult.h"

class QAbstractButton;
class QPushButton;

namespace ol {

/// The content of a dialog, usually shown in an `OLViewContainerWindowController`, whose Escape and close box
/// reach `closeDialogCancel`. It ends the dialog, sheet or popover that it is in, but never an ordinary window.
class OLDialogViewController : public OLViewController {
public:
    /// Override to check or save first, and call this one to end the dialog.
    virtual void closeDialogOK();
    virtual void closeDialogCancel();

    /// Runs once when the dialog has ended, by OK, by cancel or with its container window.
    void setDidCloseCallback(Callback<void()> callback) { m_didCloseCallback = std::move(callback); }

protected:
    /// Connects the buttons to `closeDialogOK` and `closeDialogCancel`, and has Return press the first.
    /// Either may be null.
    void setDialogButtons(QPushButton* okButton, QAbstractButton* cancelButton = nullptr);

private:
    friend class OLViewContainerWindowController;

    void closeDialog(DialogResult result);
    void dialogDidClose();

    Callback<void()> m_didCloseCallback;
};

} // namespace ol
