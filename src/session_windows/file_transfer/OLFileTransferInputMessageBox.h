#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"

namespace ol {

/// Asks for one line of text.
class OLFileTransferInputMessageBoxController : public OLDialogWindowController {
public:
    OLFileTransferInputMessageBoxController(QString title, QString text);

    /// The prompt above the field.
    Observable<QString> label;
    Observable<QString> resultText;

protected:
    QWidget* loadWindow() override;

private:
    const QString m_title;
};

/// Asks application-modally. Unless the user confirms, it gives false and empties `result`.
bool OLFileTransferInputMessageBox(const QString& title, const QString& text, QString& result);
/// The same as a sheet that blocks. Without a parent it shows nothing.
bool OLFileTransferInputMessageBoxSheet(OLWindow* parent, const QString& text, QString& result);

} // namespace ol
