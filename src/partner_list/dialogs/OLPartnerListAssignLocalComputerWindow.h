#pragma once

#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/controls/OLViewCrossfader.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "partner_list/dialogs/DialogHeader.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"

namespace ol::ui {

struct OLPartnerListAssignLocalComputerWindow {
    QLabel* message = note();

    OLAccountImageView* accountImage = new OLAccountImageView;
    QLabel* accountName = strong();
    QWidget* signedInAccount =
        Card{
            Row{accountImage,
                grow(Column{smallCaption(L10nGlobal::IDS_ASSIGN_LOCAL_SIGNED_IN_AS), accountName}.gap(Gap::None))}
                .gap(Gap::Medium),
        }
            .margins(Gap::Medium);

    QLineEdit* email = textField();
    QLineEdit* password = passwordField();
    QWidget* credentials = Form{{L10nGlobal::IDS_EMAIL, email}, {L10nGlobal::IDS_PASSWORD, password}};

    QPushButton* otherAccountButton = linkButton(L10nGlobal::IDS_ASSIGN_LOCAL_OTHER_ACCOUNT);
    QPushButton* registerButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_CREATE_ACCOUNT);
    OLSpinner* progress = spinner();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* assignButton = accentButton(L10nGlobal::IDS_ASSIGN_BUTTON);

    QWidget* loginView =
        Page{
            dialogHeader(u"verified_user"_s, title(L10nGlobal::IDS_ASSIGN_LOCAL_TITLE)),
            message,
            signedInAccount,
            credentials,
            ButtonRow{otherAccountButton, registerButton, stretch, progress, cancelButton, assignButton},
        }
            .gap(Gap::Large)
            .width(PartnerDialogWidth);

    QLineEdit* securityCode = textField();
    QPushButton* recoverButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_TFA_RECOVER);
    QPushButton* cancelTFAButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okTFAButton = accentButton(L10nGlobal::IDS_CONTINUE);

    QWidget* tfaView =
        Page{
            dialogHeader(u"phonelink_lock"_s, title(L10nGlobal::IDS_ASSIGN_LOCAL_TITLE)),
            note(L10nGlobal::IDS_BUDDY_LOGIN_TFA_HEADLINE),
            Form{{L10nGlobal::IDS_BUDDY_LOGIN_TFA_CODE, securityCode}},
            ButtonRow{recoverButton, stretch, cancelTFAButton, okTFAButton},
        }
            .gap(Gap::Large)
            .width(PartnerDialogWidth);

    OLViewCrossfader* loginViewCrossfader = new OLViewCrossfader{loginView, tfaView};
};

} // namespace ol::ui
