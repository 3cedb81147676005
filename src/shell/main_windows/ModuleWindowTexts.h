/*
 * Holds the English wording for the Keeper, Promptaid and Meetgate windows and for the notice that
 * Keeper is running. Titles and instructions defined here are standard values: the controllers
 * hand them to the shared frame code, where a customer's own wording comes first.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MODULE_YOUR_NAME, "Your name");
// Keeper shows this beneath a general error heading when the session for a help request could not
// be set up.
OL_TEXT(IDS_CHO_LIMITED_LOGIN_FAILED, "The support service could not be reached. Check your network and try again.");

OL_TEXT(IDS_KEEPER_TITLE, "Keeper");
OL_TEXT(IDS_KEEPER_INSTRUCTIONS, "This computer can be reached at any time, also while this window is closed.");
OL_TEXT(IDS_KEEPER_UPDATE_AVAILABLE, "A newer version is ready.");
OL_TEXT(IDS_KEEPER_UPDATE, "Update…");
// Stands beside the help button while the view model's own help text is empty.
OL_TEXT(IDS_KEEPER_REQUEST_HELP_TEXT, "Is something not working?");
OL_TEXT(IDS_KEEPER_REQUEST_HELP, "Ask for help…");

OL_TEXT(IDS_HOSTINFO_HEADING, "Keeper is running");
OL_TEXT(IDS_HOSTINFO_TEXT, "People with the password can control this computer from afar. Use Keeper's icon to open "
                           "its window or to quit it.");
OL_TEXT(IDS_HOSTINFO_DO_NOT_SHOW_AGAIN, "Do not show this again");

OL_TEXT(IDS_PROMPTAID_TITLE, "Promptaid");
OL_TEXT(IDS_PROMPTAID_INSTRUCTIONS, "Keep this window open. Your supporter can connect for as long as it is.");
OL_TEXT(IDS_PROMPTAID_QUEUE_INSTRUCTIONS, "Tell us who you are, and the next free supporter will connect.");
OL_TEXT(IDS_PROMPTAID_WAITING, "Waiting for your supporter");
OL_TEXT(IDS_PROMPTAID_PROBLEM, "What do you need help with?");
OL_TEXT(IDS_PROMPTAID_UPDATE_INFO, "Send request");
OL_TEXT(IDS_PROMPTAID_START_CHAT, "Chat");
OL_TEXT(IDS_PROMPTAID_INVALID_ASK_SUPPORTER,
        "This support request is no longer valid. Ask your supporter for a new one.");

OL_TEXT(IDS_MG_TITLE, "Meetgate");
OL_TEXT(IDS_MG_INSTRUCTIONS, "Enter the meeting identifier from your invitation.");
OL_TEXT(IDS_MG_MEETING_ID, "Meeting identifier");

} // namespace ol::L10nGlobal
