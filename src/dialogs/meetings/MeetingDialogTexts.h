#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// The list
OL_TEXT(IDS_SCHEDULED_MEETINGS_TITLE, "Scheduled meetings");
OL_TEXT(IDS_SCHEDULED_MEETINGS_EMPTY, "Nothing is scheduled. Choose “New meeting” to plan one.");
OL_TEXT(IDS_SCHEDULED_MEETINGS_NEW, "New meeting");
OL_TEXT(IDS_SCHEDULED_MEETINGS_INVITE, "Invite");
OL_TEXT(IDS_SCHEDULED_MEETINGS_START, "Start meeting");
OL_TEXT(IDS_SCHEDULED_MEETING_IDENTIFIER, "Meeting identifier");

// The editor
OL_TEXT(IDS_SCHEDULED_MEETING_TITLE, "Schedule a meeting");
OL_TEXT(IDS_SCHEDULED_MEETING_SUBJECT, "Subject");
OL_TEXT(IDS_SCHEDULED_MEETING_STARTS, "Starts");
OL_TEXT(IDS_SCHEDULED_MEETING_ENDS, "Ends");
OL_TEXT(IDS_SCHEDULED_MEETING_START_DATE, "Start date");
OL_TEXT(IDS_SCHEDULED_MEETING_START_TIME, "Start time");
OL_TEXT(IDS_SCHEDULED_MEETING_END_DATE, "End date");
OL_TEXT(IDS_SCHEDULED_MEETING_END_TIME, "End time");
OL_TEXT(IDS_SCHEDULED_MEETING_TIME_ZONE, "Time zone");
OL_TEXT(IDS_SCHEDULED_MEETING_NO_PASSWORD, "Optional");
OL_TEXT(IDS_SCHEDULED_MEETING_RECURRING, "This meeting repeats");
OL_TEXT(IDS_SCHEDULED_MEETING_ADD_TO_CALENDAR, "Add to my calendar");
OL_TEXT(IDS_SCHEDULED_MEETING_CHANGE_AUDIO, "Change…");

// Conference calls
OL_TEXT(IDS_CONFCALL_AUDIO, "Audio");
OL_TEXT(IDS_CONFCALL_AUDIO_TITLE, "Meeting audio");
OL_TEXT(IDS_CONFCALL_AUDIO_HINT, "Choose how people join the conversation.");
OL_TEXT(IDS_CONFCALL_MODE_COMPUTER, "By computer");
OL_TEXT(IDS_CONFCALL_MODE_PHONE, "By phone");
OL_TEXT(IDS_CONFCALL_MODE_BOTH, "By computer or phone");
OL_TEXT(IDS_CONFCALL_PROVIDED_NUMBERS, "Use the Orvalink dial-in numbers");
OL_TEXT(IDS_CONFCALL_CUSTOM_NUMBERS, "Use my own dial-in details");
OL_TEXT(IDS_CONFCALL_CUSTOM_TEXT, "Phone number and access code");
OL_TEXT(IDS_CONFCALL_TITLE, "Conference call");
OL_TEXT(IDS_CONFCALL_HINT, "Select the numbers to put in the invitation.");
OL_TEXT(IDS_CONFCALL_NUMBERS, "Dial-in numbers");
OL_TEXT(IDS_CONFCALL_SESSION_NUMBER, "Access code");
OL_TEXT(IDS_CONFCALL_FETCHING, "Getting the dial-in numbers…");
OL_TEXT(IDS_CONFCALL_FAILED_TITLE, "No dial-in numbers");
OL_TEXT(IDS_CONFCALL_FAILED, "They could not be fetched. Check your connection and open this again.");
OL_TEXT(IDS_CONFCALL_COPY, "Copy invitation");
OL_TEXT(IDS_CONFCALL_COPIED, "Copied");
OL_TEXT(IDS_CONFCALL_INVITE_BY_MAIL, "Invite by e-mail");

} // namespace ol::L10nGlobal
