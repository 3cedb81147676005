#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/Strings.h"
#include "main_window_pages/ConnectionControls.h"
#include "main_window_pages/meeting/MeetingPageTexts.h"

#include <QAbstractItemView>

namespace ol::ui {

struct OLMainWindowMeetingView {
    OLMainWindowMeetingView() { named(idComboBox->view(), L10nGlobal::IDS_TABPAGE_MEETING_RECENT); }

    QPushButton* presentationButton = accentButton(L10nGlobal::IDS_TABPAGE_MEETING_PRESENTATION, u"present_to_all"_s);
    QPushButton* videoChatButton = button(L10nGlobal::IDS_TABPAGE_MEETING_VIDEO_CALL, u"videocam"_s);
    QPushButton* conferenceCallButton = button(L10nGlobal::IDS_TABPAGE_MEETING_CONFERENCE_CALL, u"call"_s);
    QPushButton* scheduleButton = button(L10nGlobal::IDS_TABPAGE_MEETING_SCHEDULE, u"event"_s);
    QPushButton* myMeetingsButton = button(L10nGlobal::IDS_TABPAGE_MEETING_MY_MEETINGS, u"list"_s);

    QComboBox* idComboBox = editableComboBox();
    QLineEdit* participantName = textField();
    QPushButton* joinButton = accentButton();

    QWidget* hosting =
        Card{
            Column{heading(L10nGlobal::IDS_TABPAGE_MEETING_HOST_TITLE),
                   note(L10nGlobal::IDS_TABPAGE_MEETING_HOST_INFO)},
            Column{Row{presentationButton, videoChatButton}, conferenceCallButton},
            separator(),
            Column{heading(L10nGlobal::IDS_TABPAGE_MEETING_PLAN_TITLE), Row{scheduleButton, myMeetingsButton}},
        }
            .gap(Gap::Large);
    QWidget* joining =
        Card{
            Column{heading(L10nGlobal::IDS_TABPAGE_MEETING_JOIN_TITLE),
                   note(L10nGlobal::IDS_TABPAGE_MEETING_JOIN_INFO)},
            Form{{L10nGlobal::IDS_TABPAGE_MEETING_IDENTIFIER, idComboBox},
                 {L10nGlobal::IDS_TABPAGE_MEETING_YOUR_NAME, participantName}},
            joinButton,
        }
            .gap(Gap::Large);
    QWidget* root = sideBySide(hosting, joining);
};

} // namespace ol::ui
