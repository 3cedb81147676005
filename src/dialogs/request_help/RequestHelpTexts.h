/*
 * Supplies the wording for asking a supporter for help: the labels and buttons of the form, the
 * notice that a request has been sent, and the messages for a failed request and for too many
 * withdrawals.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_REQUEST_HELP_WINDOW_TITLE, "Ask for help");
OL_TEXT(IDS_REQUEST_HELP_CONTACT_DESCRIPTION, "Tell us what is wrong, and a supporter will get in touch.");
OL_TEXT(IDS_HELPORA_PROMPTAIDS, "Your request has been sent. You can close this while you wait.");
OL_TEXT(IDS_REQUEST_HELP_YOUR_NAME, "Your name");
OL_TEXT(IDS_REQUEST_HELP_PROBLEM, "What do you need help with?");
OL_TEXT(IDS_REQUEST_HELP_SESSION_CODE, "Session code");
OL_TEXT(IDS_REQUEST_HELP_NO_SESSION_CODE, "None yet");
OL_TEXT(IDS_REQUEST_HELP_CONTACT_SUPPORTER, "Send request");
OL_TEXT(IDS_REQUEST_HELP_START_CHAT, "Chat");
// The identifier speaks of deleting, but the user reads of withdrawing, as in
// IDS_DELETED_TOO_MANY_SESSION_CODES.
OL_TEXT(IDS_REQUEST_HELP_DELETE_SESSION_CODE, "Withdraw");
OL_TEXT(IDS_CHO_REQUEST_PROMPTAID_SESSION_FAILED,
        "Your request could not be sent. Check your connection and try again.");
OL_TEXT(IDS_DELETED_TOO_MANY_SESSION_CODES, "Too many requests have been withdrawn in a short time. Try again later.");

} // namespace ol::L10nGlobal
