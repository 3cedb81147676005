#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/network_settings/NetworkSettingsTexts.h"
#include "foundation/CommonTexts.h"
#include "sessions/main_interactions/MainInteractionTexts.h"

namespace ol::ui {

struct OLProxyAuthentificationWindow {
    static constexpr int width = 400;

    QLabel* descriptionText = note();
    QLineEdit* username = textField();
    QLineEdit* password = passwordField();
    QCheckBox* saveCredentials = checkBox(L10nGlobal::IDS_PROXY_AUTH_SAVE_CREDENTIALS);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_PROXY_AUTH_TITLE), descriptionText}.gap(Gap::Tiny),
        Form{{L10nGlobal::IDS_PROXY_SETTINGS_USER_NAME, username}, {L10nGlobal::IDS_PASSWORD, password}},
        saveCredentials,
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ol::ui
