/*
 * Composes a page from the shared header, an instruction note and the credentials card, declared
 * before `root` uses them.
 */
#pragma once

#include "shell/main_windows/CredentialsCard.h"
#include "shell/main_windows/ModuleWindowFrame.h"

namespace ol::ui {

struct OLMainWindowHO {
    ModuleWindowFrame frame;
    QLabel* instructions = note();
    CredentialsCard credentials;

    QWidget* root = Page{frame.header, instructions, credentials.root};
};

} // namespace ol::ui
