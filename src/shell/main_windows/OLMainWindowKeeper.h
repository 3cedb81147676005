/*
 * Extends the shared header, instructions and credentials with a row for requesting help and one
 * for updating. Each row is a widget of its own, so that the controller can show or hide it as a
 * whole. The help text starts blank because the controller binds it.
 */
#pragma once

#include "shell/main_windows/CredentialsCard.h"
#include "shell/main_windows/ModuleWindowFrame.h"
#include "shell/main_windows/ModuleWindowTexts.h"

namespace ol::ui {

struct OLMainWindowKeeper {
    ModuleWindowFrame frame;
    QLabel* instructions = note();
    CredentialsCard credentials;

    QLabel* requestHelpText = paragraph();
    QPushButton* requestHelpButton = accentButton(L10nGlobal::IDS_KEEPER_REQUEST_HELP);
    QWidget* requestHelpView = Row{grow(requestHelpText), requestHelpButton}.align(Align::Center);

    QPushButton* updateButton = button(L10nGlobal::IDS_KEEPER_UPDATE);
    QWidget* updateView =
        Row{grow(paragraph(L10nGlobal::IDS_KEEPER_UPDATE_AVAILABLE)), updateButton}.align(Align::Center);

    QWidget* root = Page{frame.header, instructions, credentials.root, requestHelpView, updateView};
};

} // namespace ol::ui
