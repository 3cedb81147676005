/*
 * Lays out the state of automatic updates as one card of named values. The value labels are
 * members so that code outside can fill them, while the row names are fixed texts. Separators
 * split the rows into four groups: versions and check dates, mode and timing, what an update may
 * do, and where it installs and comes from.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/auto_update/AutoUpdateTexts.h"

namespace ol::ui {

struct OLAutoUpdateStatusWindow {
    static constexpr int width = 540;

    // Selectable, like the path and address below, so that the user can copy the value.
    QLabel* currentVersion = selectable(label());
    QLabel* updateVersion = selectable(label());
    QLabel* lastCheckDate = label();
    QLabel* nextCheckDate = label();

    QLabel* updateMode = label();
    QLabel* updateCheckInterval = label();
    QLabel* timeUntilIdle = label();
    QLabel* timeLeft = label();

    QLabel* canAutoupdateRightNow = label();
    QLabel* canInstallAsRoot = label();
    QLabel* canInstallWithoutPassword = label();
    QLabel* needsPassword = label();

    QLabel* defaultPath = selectable(paragraph());
    QLabel* feedURL = selectable(paragraph());

    // Must stay the last member: members are initialised in order of declaration, and a label
    // declared below would be read here before it has a value. A new row needs both a label above
    // and an entry here.
    QWidget* root = Page{
        title(L10nGlobal::IDS_AUTOUPDATE_STATUS_TITLE),
        Card{Details{
            {L10nGlobal::IDS_AUTOUPDATE_CURRENT_VERSION, currentVersion},
            {L10nGlobal::IDS_AUTOUPDATE_UPDATE_VERSION, updateVersion},
            {L10nGlobal::IDS_AUTOUPDATE_LAST_CHECK, lastCheckDate},
            {L10nGlobal::IDS_AUTOUPDATE_NEXT_CHECK, nextCheckDate},
            separator(),
            {L10nGlobal::IDS_AUTOUPDATE_MODE, updateMode},
            {L10nGlobal::IDS_AUTOUPDATE_INTERVAL, updateCheckInterval},
            {L10nGlobal::IDS_AUTOUPDATE_IDLE_TIME, timeUntilIdle},
            {L10nGlobal::IDS_AUTOUPDATE_TIME_LEFT, timeLeft},
            separator(),
            {L10nGlobal::IDS_AUTOUPDATE_CAN_UPDATE_NOW, canAutoupdateRightNow},
            {L10nGlobal::IDS_AUTOUPDATE_CAN_INSTALL_AS_ROOT, canInstallAsRoot},
            {L10nGlobal::IDS_AUTOUPDATE_CAN_INSTALL_WITHOUT_PASSWORD, canInstallWithoutPassword},
            {L10nGlobal::IDS_AUTOUPDATE_NEEDS_PASSWORD, needsPassword},
            separator(),
            {L10nGlobal::IDS_AUTOUPDATE_PATH, defaultPath},
            {L10nGlobal::IDS_AUTOUPDATE_ADDRESS, feedURL},
        }},
    };
};

} // namespace ol::ui
