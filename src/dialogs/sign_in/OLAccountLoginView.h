/*
 * Lays out the sign-in dialog as one page that holds the controls for all its password and code
 * steps; the view controller shows, hides and enables them as the state changes. Members are
 * initialised in declaration order, so a control must be declared above the layout that uses it:
 * the fields before loginControls, that before standardPage, and the page before tabView.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

struct OLAccountLoginView {
    static constexpr int width = 420;

    QWidget* progress = Row{spinner(), caption(L10nGlobal::IDS_BUDDY_SIGNING_IN)};
    QLabel* headline = note();

    QLineEdit* emailTextField = textField();
    QLineEdit* passwordTextField = passwordField();
    QLineEdit* tfaTextField = textField();
    QLabel* tfaProblem = hidden(errorText(L10nGlobal::IDS_BUDDY_LOGIN_TFA_NOT_A_CODE));
    QCheckBox* keepMeSignedInButton = checkBox(L10nGlobal::IDS_BUDDY_LOGIN_KEEP_SIGNED_IN);
    QPushButton* forgotPasswordButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_FORGOT_PASSWORD);
    QPushButton* loginTypeSSOButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_USE_SSO);
    QPushButton* loginTypeStandardButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_USE_PASSWORD);

    // One widget around the fields, so that disabling it disables them together. The buttons of
    // the bottom row lie outside it.
    QWidget* loginControls = Form{
        {L10nGlobal::IDS_EMAIL, emailTextField},
        {L10nGlobal::IDS_PASSWORD, passwordTextField},
        {L10nGlobal::IDS_BUDDY_LOGIN_TFA_CODE, tfaTextField},
        tfaProblem,
        Row{keepMeSignedInButton, stretch, forgotPasswordButton},
        loginTypeSSOButton,
        loginTypeStandardButton,
    };

    QPushButton* signUpButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_CREATE_ACCOUNT);
    QPushButton* recoverTFACodeButton = linkButton(L10nGlobal::IDS_BUDDY_LOGIN_TFA_RECOVER);
    // Made without a title, like loginButton, since both titles depend on the state.
    QPushButton* cancelButton = button();
    QPushButton* loginButton = accentButton();

    QWidget* standardPage =
        Page{
            Column{Row{title(L10nGlobal::IDS_BUDDY_SIGNIN), stretch, progress}, headline}.gap(Gap::Tiny),
            loginControls,
            stretch,
            ButtonRow{signUpButton, recoverTFACodeButton, stretch, cancelButton, loginButton},
        }
            .width(width);

    OLTabView* tabView = new OLTabView{{QStringLiteral("standard"), standardPage}};
};

} // namespace ol::ui
