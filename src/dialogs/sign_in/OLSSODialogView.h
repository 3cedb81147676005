/*
 * Lays out the single sign-on page: an empty container that takes the spare room, at least 480 by
 * 400, above a row with a hint and the cancel button.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

struct OLSSODialogView {
    QWidget* ssoViewContainer = withMinimumSize(new QWidget, 480, 400);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QWidget* cancelRow =
        BottomBar{caption(L10nGlobal::IDS_BROWSER_SSO_HINT), stretch, cancelButton}.margins(Gap::Window, Gap::Medium);

    QWidget* root = Column{grow(ssoViewContainer), cancelRow}.gap(Gap::None);
};

} // namespace ol::ui
