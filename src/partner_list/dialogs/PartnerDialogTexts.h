#pragma once

#include "foundation/CommonTexts.h"

namespace ol::L10nGlobal {

// Pickers
OL_TEXT(IDS_PLSELECT_DISCOVER, "Find nearby devices");
OL_TEXT(IDS_PLSELECT_INVITE_BY_MAIL, "Invite by e-mail");
OL_TEXT(IDS_NEARBY_TITLE, "Nearby devices");
OL_TEXT(IDS_BUDDY_SELECT_MACHINE_DIALOG_TITLE, "Choose a computer");
OL_TEXT(IDS_BUDDY_SELECT_MACHINE_DIALOG_DESC, "%1 is signed in on more than one computer. Which one do you want?");
OL_TEXT(IDS_BUDDY_CHAT_MENU_CONNECT, "Connect");
OL_TEXT(IDS_PLPOPUP_MULTISELECT_GROUP_TITLE, "Move to a group");
OL_TEXT(IDS_PLPOPUP_MULTISELECT_GROUP_DESCRIPTION, "Choose the group that the selected items go to.");
OL_TEXT(IDS_MOVE, "Move");

// Invitation pickers
OL_TEXT(IDS_VIDEO_CALL_INVITE_CONTACTS, "Invite to the call");
OL_TEXT(IDS_VIDEO_CALL_SELECTION_LIMIT_EXCEEDED_CAPTION, "Too many for one call");
OL_TEXT(IDS_VIDEO_CALL_SELECTION_LIMIT_EXCEEDED_TEXT_P1,
        "The call cannot take everyone you selected. Leave out %1 and try again.");
OL_TEXT(IDS_INVITE_FOR_BETTER_CHAT_TITLE, "Invite to the chat");
OL_TEXT(IDS_INVITE_CONTACT, "Invite a contact");
OL_TEXT(IDS_INVITE_ADDITIONAL_PARTICIPANT_TITLE, "Invite another participant");
OL_TEXT(IDS_INVITE_ADDITIONAL_PARTICIPANT_INFO, "Whoever you choose is asked to join this session.");
OL_TEXT(IDS_SENDFILE_SELECT_RECIPIENT_TITLE, "Send files (%1)");

// Confirmations
OL_TEXT(IDS_BUDDY_DELETE_MSG_TITLE, "Delete from your partner list?");
OL_TEXT(IDS_BUDDY_PROMPTAID_CLOSE_CONFIRMATION, "Close the service case “%1”? Its code will no longer work.");
OL_TEXT(IDS_BUDDY_PROMPTAID_CLOSE, "Close case");

// Invitations to a service case. In the two addresses the host puts its server for %1 and the code for %2.
OL_TEXT(IDS_MAILTO_CAPTION_PARTNER, "Invite your customer");
OL_TEXT(IDS_INVITATION_SUBJECT_REMOTE_CONTROL, "Your support session");
OL_TEXT(IDS_INVITE_MESSAGE_REMOTE_CONTROL,
        "Hello,\n\nI would like to help you on your computer. Please open this link when you are ready:");
OL_TEXT(IDS_INVITE_MESSAGE_VANTOR,
        "Hello,\n\nI would like to see the problem through your phone's camera. Please open this link on the phone:");
OL_TEXT(IDS_URL_SESSIONCODE_P2, "https://%1/%2");
OL_TEXT(IDS_URL_VANTOR_SESSIONCODE_P2, "https://%1/vantor/%2");
OL_TEXT(IDS_SMS_INVITE_MESSAGE_CORVEX_P1, "To join your support session, open Corvex and enter the code %1");
OL_TEXT(IDS_SMS_INVITE_MESSAGE_VANTOR_P1, "To show me the problem, open Vantor and enter the code %1");

// Sharing a group
OL_TEXT(IDS_SHARE_GROUP_ACCOUNTS, "Shared with");
OL_TEXT(IDS_SHARE_GROUP_EMPTY, "This group is not shared. Add the contacts who should see it.");
OL_TEXT(IDS_SHARE_GROUP_PERMISSION_INFO, "What do the permissions mean?");
OL_TEXT(IDS_HOMEPAGE_LINK_PERMISSION_INFO, "help/group-permissions");

// Assigning a computer or a service case
OL_TEXT(IDS_ASSIGN_BUTTON, "Assign");
OL_TEXT(IDS_ASSIGN_LOCAL_TITLE, "Assign this computer");
OL_TEXT(IDS_ASSIGN_LOCAL_SIGNED_IN_AS, "Signed in as");
OL_TEXT(IDS_ASSIGN_LOCAL_OTHER_ACCOUNT, "Use another account");
OL_TEXT(IDS_ASSIGN_REMOTE_TITLE, "Assign to your account");
OL_TEXT(IDS_ASSIGN_REMOTE_INFO, "To confirm that this computer is yours, enter its personal password.");
OL_TEXT(IDS_TFA_CHALLENGE_DLG_RECOVERY_LINK, "help/two-factor-recovery");

} // namespace ol::L10nGlobal
