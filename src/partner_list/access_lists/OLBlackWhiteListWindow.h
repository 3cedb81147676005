#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/OLTableView.h"
#include "foundation/CommonTexts.h"
#include "partner_list/access_lists/AccessListTexts.h"

namespace ol::ui {

struct OLBlackWhiteListWindow {
    static constexpr int width = 480;

    QLabel* enforcedNote = note(L10nGlobal::IDS_SETTINGS_ENFORCED);
    QRadioButton* blackListButton = radioButton(L10nGlobal::IDS_BLACK_WHITE_LIST_USE_BLACKLIST);
    QRadioButton* whiteListButton = radioButton(L10nGlobal::IDS_BLACK_WHITE_LIST_USE_WHITELIST);
    QWidget* listChoice = Column{blackListButton, whiteListButton};

    QLabel* listLabel = caption();
    OLTableView* table = withHeight(new OLTableView({}, L10nGlobal::IDS_BLACK_WHITE_LIST_EMPTY), 200);
    QToolButton* addButton = iconButton(QStringLiteral("add"), L10nGlobal::IDS_ADD);
    QToolButton* removeButton = iconButton(QStringLiteral("remove"), L10nGlobal::IDS_REMOVE);
    QCheckBox* applyOnMeetings = checkBox(L10nGlobal::IDS_BLACK_WHITE_LIST_APPLY_TO_MEETINGS);
    QWidget* listControls = Row{addButton, removeButton, stretch, applyOnMeetings}.gap(Gap::Tiny);

    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_BLACK_WHITE_LIST_TITLE), enforcedNote}.gap(Gap::Tiny),
        listChoice,
        Column{listLabel, table, listControls},
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ol::ui
