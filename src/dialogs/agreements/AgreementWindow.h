/*
 * Lays out an agreement: a headline with a note, the text, and the buttons to decline or accept.
 * `root` comes last because members are initialised in order and it uses those above.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/agreements/AgreementTexts.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

struct AgreementWindow {
    QLabel* headline = title();
    QPlainTextEdit* text = withMinimumSize(textArea(), 480, 280);
    QPushButton* declineButton = button(L10nGlobal::IDS_DECLINE);
    QPushButton* acceptButton = accentButton(L10nGlobal::IDS_ACCEPT);

    QWidget* root = Page{
        Column{headline, note(L10nGlobal::IDS_AGREEMENT_INTRO)}.gap(Gap::Tiny),
        grow(text),
        ButtonRow{declineButton, acceptButton},
    };
};

} // namespace ol::ui
