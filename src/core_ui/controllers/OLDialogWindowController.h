#pragma once

#include "core_ui/controllers/OLWindowController.h"

class QAbstractButton;

namespace ol {

/// A dialog, whether shown on its own, as a sheet or modally. Its window follows the size of its content
/// unless made resizable. Escape and the close box reach `closeDialogCancel`.
class OLDialogWindowController : public OLWindowController {
public:
    /// Override to check or save first, and call this one to end the dialog.
    virtual void closeDialogOK();
    virtual void closeDialogCancel();

    /// Runs after each close, however it came about.
    void setDidCloseCallback(Callback<void()> callback) { m_didCloseCallback = std::move(callback); }
    /// How the dialog last ended.
    DialogResult dialogResult() const { return m_result; }

    /// Shows the dialog application-modally and returns when it has ended.
    DialogResult runModal();

protected:
    /// Connects the buttons to `closeDialogOK` and `closeDialogCancel`, and has Return press the first.
    /// Either may be null.
    void setDialogButtons(QPushButton* okButton, QAbstractButton* cancelButton = nullptr);

    OLWindow* createWindow() override;
    void closeForUser() override;

private:
    void windowDidClose(DialogResult result) final;

    Callback<void()> m_didCloseCallback;
    DialogResult m_result = DialogResult::Cancel;
};

} // namespace ol
