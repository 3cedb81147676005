#pragma once

#include "partner_list/dialogs/DialogHeader.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"

namespace ol::ui {

struct OLPartnerListSelectView {
    static constexpr QSize smallestList{300, 240};

    OLPartnerListSelectView()
    {
        listFrame->setBorderColor(ColorRole::Border);
        listContentView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QLineEdit* search = searchField(L10nGlobal::IDS_SEARCH);
    QWidget* listContentView = withMinimumSize(new QWidget, smallestList.width(), smallestList.height());
    OLColoredView* listFrame =
        Column{grow(listContentView)}.margins(Gap::Tiny).background(ColorRole::Surface).radius(Metric::ControlRadius);
    QPushButton* discoverButton = linkButton(L10nGlobal::IDS_PLSELECT_DISCOVER);
    QPushButton* inviteButton = linkButton(L10nGlobal::IDS_PLSELECT_INVITE_BY_MAIL);

    QWidget* root = Column{search, grow(listFrame), Row{inviteButton, discoverButton}.gap(Gap::Large)};
};

struct OLPartnerListSelectWithTitleView {
    OLPartnerListSelectWithTitleView() { root->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding); }

    QLabel* selectTitle = wrapping(title());
    QLabel* infoText = note();
    QWidget* buddySelectContentView = new QWidget;
    QLabel* messageText = note();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton();

    QWidget* root =
        Page{
            Column{selectTitle, infoText}.gap(Gap::Tiny),
            grow(buddySelectContentView),
            messageText,
            ButtonRow{cancelButton, okButton},
        }
            .minimumWidth(PartnerDialogWidth);
};

} // namespace ol::ui
