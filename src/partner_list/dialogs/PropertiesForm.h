#pragma once

#include "foundation/CommonTexts.h"
#include "partner_list/dialogs/DialogHeader.h"

namespace ol::ui {

/// Every row that a group, a contact or a computer can have. A caption hides with its field.
struct PropertiesForm {
    template <class Field>
    struct FormRow {
        Field* field;
        QLabel* label = caption();

        Item item() const { return {label, field}; }
    };

    static constexpr int noteHeight = 84;

    QString glyph;

    QLabel* dialogTitle = title();
    FormRow<QLineEdit> kestridID{textField()};
    FormRow<QLineEdit> password{passwordField()};
    FormRow<QLineEdit> name{textField()};
    FormRow<QComboBox> group{comboBox()};
    FormRow<QLineEdit> groupOwner{textField()};
    FormRow<QLineEdit> groupPermission{textField()};
    FormRow<QPlainTextEdit> noteText{withHeight(textArea(), noteHeight)};
    QLabel* sharedInfo = note();
    OLSpinner* progress = spinner();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_SAVE);

    QWidget* root =
        Page{
            dialogHeader(glyph, dialogTitle),
            Form{kestridID.item(), password.item(), name.item(), group.item(), groupOwner.item(),
                 groupPermission.item(), noteText.item()},
            sharedInfo,
            ButtonRow{progress, cancelButton, okButton},
        }
            .gap(Gap::Large)
            .width(PartnerDialogWidth);
};

} // namespace ol::ui
