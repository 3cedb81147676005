#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "partner_list/access_lists/AccessListTexts.h"

namespace ol::ui {

struct OLBlackWhiteListSelectWindow {
    static constexpr int width = 440;

    QLabel* headline = title();
    QRadioButton* partnerListButton = radioButton(L10nGlobal::IDS_BLACK_WHITE_LIST_ADD_FROM_PARTNER_LIST);
    QRadioButton* companyButton = radioButton();
    QRadioButton* manualButton = radioButton();

    QWidget* contentView = withHeight(new QWidget, 300);
    QLabel* addCompanyText = note();
    QLineEdit* entryName = textField();

    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_ADD);

    QWidget* root = Page{
        headline,       Column{partnerListButton, companyButton, manualButton},   contentView,
        addCompanyText, {L10nGlobal::IDS_BLACK_WHITE_LIST_ENTRY_NAME, entryName}, ButtonRow{cancelButton, okButton},
    };
};

/// Stands in for the partner list without an account.
inline QWidget* signedOutNotice()
{
    return emptyState(QStringLiteral("no_accounts"), L10nGlobal::IDS_BLACK_WHITE_LIST_SIGNED_OUT,
                      L10nGlobal::IDS_BLACK_WHITE_LIST_SIGNED_OUT_HINT);
}

} // namespace ol::ui
