/*
 * Lays out Meetgate's window, with a card for the meeting identifier and the guest's name below
 * the shared header. The join button is created without a label, since the controller binds its
 * text to the view model.
 */
#pragma once

#include "shell/main_windows/ModuleWindowFrame.h"
#include "shell/main_windows/ModuleWindowTexts.h"

namespace ol::ui {

struct OLMainWindowMG {
    ModuleWindowFrame frame;
    QLabel* instructions = note();
    QLineEdit* meetingId = textField();
    QLineEdit* participantName = textField();
    QPushButton* joinButton = accentButton();

    QWidget* root = Page{
        frame.header,
        instructions,
        Card{
            Form{
                {L10nGlobal::IDS_MG_MEETING_ID, meetingId},
                {L10nGlobal::IDS_MODULE_YOUR_NAME, participantName},
            },
            ButtonRow{joinButton},
        }
            .gap(Gap::Large),
    };
};

} // namespace ol::ui
