#pragma once

#include "core_ui/controls/OLMouseDownComboBox.h"
#include "main_window_pages/ConnectionControls.h"
#include "main_window_pages/remote_control/RemoteControlPageTexts.h"

namespace ol::ui {

/// The card from which the user connects to a partner.
struct OLMainWindowRemoteControlView {
    OLMouseDownComboBox* idComboBox = new OLMouseDownComboBox(L10nGlobal::IDS_RC_PAGE_PARTNER_PLACEHOLDER);
    ConnectionModeChoice mode;
    QPushButton* connectButton = accentButton();
    OLSpinner* progress = spinner();
    QPushButton* addPartnerButton = button(L10nGlobal::IDS_RC_PAGE_ADD_PARTNER, QStringLiteral("person_add"));

    QWidget* root =
        Card{
            Column{heading(L10nGlobal::IDS_RC_PAGE_OUTGOING_HEADING), note(L10nGlobal::IDS_RC_PAGE_OUTGOING_HINT)},
            {L10nGlobal::IDS_RC_PAGE_PARTNER, idComboBox},
            mode.root,
            Row{connectButton, centered(progress), addPartnerButton, stretch},
        }
            .gap(Gap::Large);
};

} // namespace ol::ui
