#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Headers
OL_TEXT(IDS_PL_DETAIL_TOOLS, "More actions");
OL_TEXT(IDS_PL_DETAIL_EDIT_NAME, "Edit name");
OL_TEXT(IDS_PL_DETAIL_EDIT_EMAIL, "Edit e-mail address");
OL_TEXT(IDS_PL_DETAIL_ASSIGNEE, "Assigned to");
OL_TEXT(IDS_PL_DETAIL_NO_ASSIGNEE, "Nobody");
OL_TEXT(IDS_PL_DETAIL_CHANGE_ASSIGNEE, "Change");
OL_TEXT(IDS_BUDDY_PROMPTAID_ENTER_NAME, "Enter a name");
OL_TEXT(IDS_BUDDY_PROMPTAID_ENTER_EMAIL, "Enter an e-mail address");

// Actions
OL_TEXT(IDS_PL_DETAIL_ACTIONS, "Actions");
OL_TEXT(IDS_PL_DETAIL_CHAT, "Chat");
OL_TEXT(IDS_PL_DETAIL_WAKE, "Wake up");
OL_TEXT(IDS_PL_DETAIL_SEND_FILE, "Send files…");
OL_TEXT(IDS_PL_DETAIL_ASSIGN_TO_ME, "Assign to me");
OL_TEXT(IDS_PL_DETAIL_INVITE, "Invite");
OL_TEXT(IDS_PL_DETAIL_CLOSE_CASE, "Close case");

// Service cases
OL_TEXT(IDS_PL_DETAIL_DESCRIPTION, "Description");
OL_TEXT(IDS_BUDDY_PROMPTAID_ENTER_PROBLEM_DESCRIPTION, "Describe the problem");
OL_TEXT(IDS_BUDDY_CREATE_SESSION_CODE_TITLE, "New service case");
OL_TEXT(IDS_SERVICE_CASE_TYPE_QUESTION, "How will you help?");
OL_TEXT(IDS_SERVICE_CASE_TYPE_REMOTE_CONTROL, "Remote control");
OL_TEXT(IDS_SERVICE_CASE_TYPE_REMOTE_CONTROL_HINT, "See and control your customer's screen.");
OL_TEXT(IDS_SERVICE_CASE_TYPE_VANTOR, "Vantor");
OL_TEXT(IDS_SERVICE_CASE_TYPE_VANTOR_HINT, "Look through your customer's camera and point at things.");
OL_TEXT(IDS_SERVICE_CASE_TYPE_CREATE, "Create");

// Tickets
OL_TEXT(IDS_TICKORA_PANE_TITLE, "Tickora");
OL_TEXT(IDS_TICKORA_PANE_CREATE_TICKET, "New ticket");
OL_TEXT(IDS_TICKORA_PANE_SHOW_ALL, "Show all");
OL_TEXT(IDS_TICKORA_PANE_GET_STARTED, "Get started");
OL_TEXT(IDS_TICKORA_PANE_GET_STARTED_HINT, "Keep your partners' requests as tickets, right beside their computers.");

// Custom attributes
OL_TEXT(IDS_PARTNER_ATTRIBUTES_PANE_TITLE, "Custom fields");
OL_TEXT(IDS_PARTNER_ATTRIBUTE_NAME, "Field name");
OL_TEXT(IDS_PARTNER_ATTRIBUTE_NO_VALUE, "Not set");
OL_TEXT(IDS_MANAGE_PARTNER_ATTRIBUTES, "Add fields");
OL_TEXT(IDS_MANAGE_PARTNER_ATTRIBUTES_TOOLTIP, "Manage");
OL_TEXT(IDS_NO_PARTNER_ATTRIBUTES_MESSAGE, "There are no custom fields. Your administrator can add some.");
OL_TEXT(IDS_NO_PARTNER_ATTRIBUTES_MESSAGE_ADMIN, "Add fields for what you need to know, such as a location.");

} // namespace ol::L10nGlobal
