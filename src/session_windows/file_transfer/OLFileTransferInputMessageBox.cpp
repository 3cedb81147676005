#include "session_windows/file_transfer/OLFileTransferInputMessageBox.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"

namespace ol {

namespace ui {

struct OLFileTransferInputMessageBox {
    QLabel* prompt = wrapping(heading());
    QLineEdit* field = textField();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{prompt, field, ButtonRow{cancelButton, okButton}}.minimumWidth(380);
};

} // namespace ui

namespace {

bool takeAnswer(DialogResult answer, const OLFileTransferInputMessageBoxController& dialog, QString& result)
{
    const bool isConfirmed = answer == DialogResult::OK;
    result = isConfirmed ? dialog.resultText() : QString();
    return isConfirmed;
}

} // namespace

OLFileTransferInputMessageBoxController::OLFileTransferInputMessageBoxController(QString title, QString text)
    : label(std::move(text))
    , m_title(std::move(title))
{
}

QWidget* OLFileTransferInputMessageBoxController::loadWindow()
{
    window()->setTitle(m_title);
    const ui::OLFileTransferInputMessageBox view;
    bindText(view.prompt, label);
    bind(view.field, label, &QWidget::setAccessibleName);
    bindText(view.field, resultText);
    setDialogButtons(view.okButton, view.cancelButton);
    return view.root;
}

bool OLFileTransferInputMessageBox(const QString& title, const QString& text, QString& result)
{
    const auto dialog = make<OLFileTransferInputMessageBoxController>(title, text);
    return takeAnswer(dialog->runModal(), *dialog, result);
}

bool OLFileTransferInputMessageBoxSheet(OLWindow* parent, const QString& text, QString& result)
{
    const auto dialog = make<OLFileTransferInputMessageBoxController>(QString(), text);
    return takeAnswer(parent ? parent->runSheet(dialog) : DialogResult::Cancel, *dialog, result);
}

} // namespace ol
