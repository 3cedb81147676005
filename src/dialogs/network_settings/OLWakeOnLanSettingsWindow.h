/*
 * Lays out the wake-on-LAN dialog: three radio buttons, a crossfader with one view for each of
 * them, and a row of buttons at the bottom. Making the struct creates the widgets through the
 * member initialisers; the controller then binds them and tells the crossfader which view to show.
 * The members are plain pointers, so destroying the struct deletes no widget.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLViewCrossfader.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/OLTableView.h"
#include "dialogs/network_settings/NetworkSettingsTexts.h"
#include "dialogs/network_settings/PortField.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// views need their fields, the crossfader needs its views, and root needs the crossfader and the
// buttons. Moving one of them up would make it read pointers that are not set yet.
struct OLWakeOnLanSettingsWindow {
    static constexpr int width = 500;

    QRadioButton* noWolButton = radioButton(L10nGlobal::IDS_WOL_MODE_NONE);
    QRadioButton* publicAddressButton = radioButton(L10nGlobal::IDS_WOL_MODE_PUBLIC_ADDRESS);
    QRadioButton* neighborsButton = radioButton(L10nGlobal::IDS_WOL_MODE_NEIGHBORS);

    QWidget* noWolView = Column{note(L10nGlobal::IDS_WOL_NONE_TEXT)};

    QLineEdit* addressTextField = textField();
    QLineEdit* portTextField = portField();
    QWidget* publicAddressView =
        Column{
            note(L10nGlobal::IDS_WOL_PUBLIC_ADDRESS_TEXT),
            Row{grow(Form{{L10nGlobal::IDS_NETWORK_ADDRESS, addressTextField}}),
                Form{{L10nGlobal::IDS_NETWORK_PORT, portTextField}}},
        }
            .gap(Gap::Medium);

    OLTableView* idTableView =
        withHeight(new OLTableView(L10nGlobal::IDS_WOL_NEIGHBORS, L10nGlobal::IDS_WOL_NO_NEIGHBORS), 120);
    QCheckBox* automaticDetection = checkBox(L10nGlobal::IDS_WOL_AUTOMATIC_DETECTION);
    QToolButton* addButton = iconButton(QStringLiteral("add"), L10nGlobal::IDS_ADD);
    QToolButton* removeButton = iconButton(QStringLiteral("remove"), L10nGlobal::IDS_REMOVE);
    QWidget* orvalinkIDView = Column{
        note(L10nGlobal::IDS_WOL_NEIGHBORS_TEXT),
        idTableView,
        Row{addButton, removeButton, stretch, automaticDetection}.gap(Gap::Tiny),
    };

    // The controller passes one of these same three pointers to showView.
    OLViewCrossfader* viewCrossfader = new OLViewCrossfader{noWolView, publicAddressView, orvalinkIDView};

    QPushButton* infoLink = linkButton(L10nGlobal::IDS_WOL_HELP);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_WOL_TITLE), note(L10nGlobal::IDS_WOL_INTRO)}.gap(Gap::Tiny),
        Column{noWolButton, publicAddressButton, neighborsButton},
        separator(),
        viewCrossfader,
        ButtonRow{infoLink, stretch, cancelButton, okButton},
    };
};

} // namespace ol::ui
