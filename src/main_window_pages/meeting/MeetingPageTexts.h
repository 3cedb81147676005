#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_TABPAGE_MEETING, "Meeting");

OL_TEXT(IDS_TABPAGE_MEETING_HOST_TITLE, "Host a meeting");
OL_TEXT(IDS_TABPAGE_MEETING_HOST_INFO, "Start now, and invite people once you are in.");
OL_TEXT(IDS_TABPAGE_MEETING_PRESENTATION, "Presentation");
OL_TEXT(IDS_TABPAGE_MEETING_VIDEO_CALL, "Video call");
OL_TEXT(IDS_TABPAGE_MEETING_CONFERENCE_CALL, "Phone conference");
OL_TEXT(IDS_TABPAGE_MEETING_PLAN_TITLE, "Plan ahead");
OL_TEXT(IDS_TABPAGE_MEETING_SCHEDULE, "Schedule");
OL_TEXT(IDS_TABPAGE_MEETING_MY_MEETINGS, "My meetings");
OL_TEXT(IDS_MEETING_ACCOUNT_REQUIRED_SCHEDULED_MEETINGS,
        "Scheduled meetings are kept in your account. Sign in to use them.");

OL_TEXT(IDS_TABPAGE_MEETING_JOIN_TITLE, "Join a meeting");
OL_TEXT(IDS_TABPAGE_MEETING_JOIN_INFO, "The identifier is in your invitation.");
OL_TEXT(IDS_TABPAGE_MEETING_IDENTIFIER, "Meeting identifier");
OL_TEXT(IDS_TABPAGE_MEETING_YOUR_NAME, "Your name");
OL_TEXT(IDS_TABPAGE_MEETING_RECENT, "Recent meetings");
OL_TEXT(IDS_MRU_LINE_SEPARATOR, "————————");
OL_TEXT(IDS_MRU_CLEAR_HISTORY, "Clear this list…");
OL_TEXT(IDS_CLEAR_ID_HISTORY_TITLE, "Clear the list of recent meetings?");
OL_TEXT(IDS_CLEAR_ID_HISTORY_TEXT, "To join one of them again, you will need to type its identifier.");

} // namespace ol::L10nGlobal
