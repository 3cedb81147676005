#pragma once

#include "core_ui/lists/OLTableView.h"
#include "main_window_pages/ConnectionControls.h"
#include "main_window_pages/remote_access/RemoteAccessTexts.h"

namespace ol::ui {

/// The card that lists the user's computers.
struct OLMainWindowRemoteAccessView {
    QLabel* introduction = note(L10nGlobal::IDS_REMOTEACCESS_INTRODUCTION_P1(L10nGlobal::IDS_ORVALINK_TITLE));
    OLTableView* tableView =
        new OLTableView(L10nGlobal::IDS_REMOTEACCESS_COMPUTERS, L10nGlobal::IDS_REMOTEACCESS_EMPTY);
    ConnectionModeChoice mode;
    QPushButton* connectButton = accentButton();
    OLSpinner* progress = spinner();
    QPushButton* addComputerButton = button(L10nGlobal::IDS_REMOTEACCESS_ADD_COMPUTER, QStringLiteral("add"));

    QWidget* root =
        Card{
            Column{heading(L10nGlobal::IDS_REMOTEACCESS_COMPUTERS), introduction}, tableView, mode.root,
            Row{connectButton, centered(progress), addComputerButton, stretch},    stretch,
        }
            .gap(Gap::Large);
};

} // namespace ol::ui
