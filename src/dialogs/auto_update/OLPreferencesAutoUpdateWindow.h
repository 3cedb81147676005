#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/auto_update/AutoUpdateTexts.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

struct OLPreferencesAutoUpdateWindow {
    static constexpr int width = 460;
    static constexpr int minutesInAWeek = 7 * 24 * 60;

    QLabel* enforcedNote = note(L10nGlobal::IDS_SETTINGS_ENFORCED);
    QComboBox* updateMode = comboBox();
    QComboBox* updateChannel = comboBox();
    QComboBox* updateCheckInterval = comboBox();
    QSpinBox* timeUntilIdle = numberField(0, minutesInAWeek);
    QLineEdit* address = textField();
    QCheckBox* showStatusWindow = checkBox(L10nGlobal::IDS_AUTOUPDATE_SHOW_STATUS);

    QPushButton* revertButton = button(L10nGlobal::IDS_AUTOUPDATE_REVERT);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Column{title(L10nGlobal::IDS_AUTOUPDATE_TITLE), enforcedNote}.gap(Gap::Tiny),
        Form{
            {L10nGlobal::IDS_AUTOUPDATE_MODE, updateMode},
            Grid(2, {Form{{L10nGlobal::IDS_AUTOUPDATE_CHANNEL, updateChannel}},
                     Form{{L10nGlobal::IDS_AUTOUPDATE_INTERVAL, updateCheckInterval}}}),
            {L10nGlobal::IDS_AUTOUPDATE_IDLE_TIME, Row{named(timeUntilIdle, L10nGlobal::IDS_AUTOUPDATE_IDLE_TIME),
                                                       caption(L10nGlobal::IDS_AUTOUPDATE_MINUTES), stretch}},
            {L10nGlobal::IDS_AUTOUPDATE_ADDRESS, address},
            showStatusWindow,
        },
        ButtonRow{revertButton, stretch, cancelButton, okButton},
    };
};

} // namespace ol::ui
