#pragma once

#include "shell/main_windows/ModuleWindowFrame.h"

namespace ol::ui {

struct OLMainWindowHO {
    ModuleWindowFrame frame;
    QLabel* instructions = note();
    QLabel* identifier = figure();
    QLabel* password = figure();
    QToolButton* refreshButton = iconButton(QStringLiteral("refresh"), L10nGlobal::IDS_NEW_PASSWORD);

    QWidget* credentials = Card{
        {L10nGlobal::IDS_YOUR_ID, identifier},
        {L10nGlobal::IDS_PASSWORD, Row{grow(password), refreshButton}},
    };
    QWidget* root = Page{frame.header, instructions, credentials};
};

} // namespace ol::ui
