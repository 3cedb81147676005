/*
 * Lays out the permissions window and the rows of its list. Both structs create their widgets in
 * member initialisers and expose pointers to them, so that the controller can bind them; the list
 * starts empty and gets a row for each permission.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "os_permissions/OSPermissionsTexts.h"
#include "os_permissions/PermissionDescription.h"

namespace ol::ui {

struct OLOSPermissionRow {
    // Has to stay first: members are initialised in the order of declaration, and the labels below
    // read it.
    PermissionDescription permission;

    QLabel* detailLabel = caption(permission.purpose);
    QPushButton* actionButton = button();
    // Shares the row with `actionButton`; the controller shows the mark when the permission is
    // granted and the button otherwise.
    QWidget* grantedMark =
        Row{
            glyphView(u"check_circle"_s, Metric::SmallIcon, ColorRole::Good),
            tinted(label(L10nGlobal::IDS_OSPERMISSION_GRANTED), ColorRole::Good),
        }
            .gap(Gap::Tiny);

    QWidget* root =
        Row{
            glyphView(permission.glyph, Metric::Icon, ColorRole::Accent),
            grow(Column{strong(permission.name), detailLabel}.gap(Gap::None)),
            actionButton,
            grantedMark,
        }
            .gap(Gap::Medium);
};

struct OLOSPermissionsWindow {
    QLabel* summaryLabel = note();
    QWidget* permissionList = Card{}.gap(Gap::Medium);
    QWidget* progress = Row{spinner(), caption(L10nGlobal::IDS_OSPERMISSION_CHECKING), stretch};
    QLabel* errorLabel = hidden(errorText(L10nGlobal::IDS_OSPERMISSION_NO_SETTINGS));
    QCheckBox* startupCheckBox = checkBox(L10nGlobal::IDS_OSPERMISSION_CHECK_AT_STARTUP);
    QPushButton* closeButton = button(L10nGlobal::IDS_CLOSE);

    // Has to stay last, because it arranges the widgets created above.
    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_OSPERMISSION_TITLE), summaryLabel}.gap(Gap::Tiny),
        progress,
        permissionList,
        errorLabel,
        ButtonRow{startupCheckBox, stretch, closeButton},
    };
};

} // namespace ol::ui
