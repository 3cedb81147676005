#pragma once

#include "foundation/Text.h"

/// The texts that more than one folder uses. A text that one folder uses belongs in that folder's own header.
namespace ol::L10nGlobal {

// Buttons
OL_TEXT(IDS_ACCEPT, "Accept");
OL_TEXT(IDS_ADD, "Add");
OL_TEXT(IDS_ALLOW, "Allow");
OL_TEXT(IDS_APPLY, "Apply");
OL_TEXT(IDS_BACK, "Back");
OL_TEXT(IDS_BUTTON_CLOSE, "Close");
OL_TEXT(IDS_CANCEL, "Cancel");
OL_TEXT(IDS_CLOSE, "Close");
OL_TEXT(IDS_CONNECT, "Connect");
OL_TEXT(IDS_CONTINUE, "Continue");
OL_TEXT(IDS_COPY, "Copy");
OL_TEXT(IDS_DECLINE, "Decline");
OL_TEXT(IDS_DELETE, "Delete");
OL_TEXT(IDS_DENY, "Deny");
OL_TEXT(IDS_DISABLE, "Turn off");
OL_TEXT(IDS_EDIT, "Edit");
OL_TEXT(IDS_EXIT, "Quit");
OL_TEXT(IDS_FINISH, "Finish");
OL_TEXT(IDS_JOIN, "Join");
OL_TEXT(IDS_NO, "No");
OL_TEXT(IDS_OK, "OK");
OL_TEXT(IDS_REMOVE, "Remove");
OL_TEXT(IDS_RETRY, "Try again");
OL_TEXT(IDS_SAVE, "Save");
OL_TEXT(IDS_SEND, "Send");
OL_TEXT(IDS_SKIP, "Skip");
OL_TEXT(IDS_YES, "Yes");

// Labels and titles
OL_TEXT(IDS_CONFIRMATION, "Confirmation");
OL_TEXT(IDS_EMAIL, "E-mail");
OL_TEXT(IDS_ERROR, "Something went wrong");
OL_TEXT(IDS_FTRANS, "File transfer");
OL_TEXT(IDS_INFORMATION, "Information");
OL_TEXT(IDS_NAME, "Name");
OL_TEXT(IDS_NEW_PASSWORD, "New password");
OL_TEXT(IDS_ORVALINK_TITLE, "Orvalink");
OL_TEXT(IDS_PASSWORD, "Password");
OL_TEXT(IDS_PREFERENCES, "Preferences");
OL_TEXT(IDS_SEARCH, "Search");
OL_TEXT(IDS_YOUR_ID, "Identifier");

// Settings
OL_TEXT(IDS_SETTINGS_ENFORCED, "Your administrator manages these settings.");

// Access control
OL_TEXT(IDS_ACCESS_ACCESSCONTROL_CAPTION, "Waiting for permission");
OL_TEXT(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION, "Permission not given");
OL_TEXT(IDS_ACCESS_WAITFORCONFIRMATION, "Your partner has been asked to allow this. It goes ahead as soon as they do.");

// Meetings
OL_TEXT(IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE,
        "The version that %1 uses does not work with yours. Both of you should update, then try the meeting again.");

// Choosing from a list
OL_TEXT(IDS_SELECTION_LIMIT_EXCEEDED_CAPTION, "Too many selected");
OL_TEXT(IDS_SELECTION_LIMIT_EXCEEDED_TEXT_P1, "Your selection is over the limit by %1. Select fewer and try again.");

/// The code of the language of these texts, which web pages are asked for.
OL_TEXT(IDS_LNG, "en");

} // namespace ol::L10nGlobal
