/*
 * Creates the controls of the proxy settings window and lays them out. It wires no behaviour:
 * binding the values, the choice among the three radio buttons and the state of the custom fields
 * is left to the code that creates the struct. Names are written with L10nGlobal:: because a using
 * directive in a header would reach every file that includes it.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/network_settings/NetworkSettingsTexts.h"
#include "dialogs/network_settings/PortField.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

struct OLProxySettingsWindow {
    static constexpr int width = 460;

    QRadioButton* noProxy = radioButton(L10nGlobal::IDS_PROXY_SETTINGS_NONE);
    QRadioButton* systemProxy = radioButton(L10nGlobal::IDS_PROXY_SETTINGS_SYSTEM);
    QRadioButton* customProxy = radioButton(L10nGlobal::IDS_PROXY_SETTINGS_CUSTOM);

    QLineEdit* proxyIpTextField = textField();
    QLineEdit* proxyPortTextField = portField();
    QLineEdit* userNameField = textField(L10nGlobal::IDS_PROXY_SETTINGS_OPTIONAL);
    QLineEdit* passwordTextField = passwordField(L10nGlobal::IDS_PROXY_SETTINGS_OPTIONAL);
    // Groups the four fields in one widget, so they can be shown, hidden or disabled in one step
    // for customProxy.
    QWidget* customSettings = Card{
        Row{grow(Form{{L10nGlobal::IDS_NETWORK_ADDRESS, proxyIpTextField}}),
            Form{{L10nGlobal::IDS_NETWORK_PORT, proxyPortTextField}}},
        Row{grow(Form{{L10nGlobal::IDS_PROXY_SETTINGS_USER_NAME, userNameField}}),
            grow(Form{{L10nGlobal::IDS_PASSWORD, passwordTextField}})},
    };

    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_PROXY_SETTINGS_TITLE), note(L10nGlobal::IDS_PROXY_SETTINGS_INTRO)}.gap(Gap::Tiny),
        Column{noProxy, systemProxy, customProxy},
        customSettings,
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ol::ui
