#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

/// The identifier and password with which a partner connects to this computer.
struct CredentialsCard {
    QLabel* identifier = figure();
    QLabel* password = figure();
    QToolButton* refreshButton = iconButton(QStringLiteral("refresh"), L10nGlobal::IDS_NEW_PASSWORD);
    QWidget* passwordRow = Row{password, centered(refreshButton), stretch};

    QWidget* root = Card{
        {L10nGlobal::IDS_YOUR_ID, identifier},
        {L10nGlobal::IDS_PASSWORD, passwordRow},
    };
};

} // namespace ol::ui
