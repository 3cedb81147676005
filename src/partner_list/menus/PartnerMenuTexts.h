/*
 * Names the texts of the partner list's menus, grouped by the menu that shows them. Menu code
 * refers to them by identifier, as OLPLTreeMenuViewController does for the add menu, so a wording
 * can change here alone.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// An item's menu
OL_TEXT(IDS_PL_MENU_REMOTE_CONTROL, "Remote control");
OL_TEXT(IDS_PL_MENU_QUICK_ACCESS, "Remote control with quick access");
OL_TEXT(IDS_PL_MENU_REMOTE_SUPPORT, "Remote support");
OL_TEXT(IDS_PL_MENU_PRESENTATION, "Presentation");
OL_TEXT(IDS_PL_MENU_VIDEO_CALL, "Video call");
OL_TEXT(IDS_PL_MENU_CHAT, "Chat");
// By the usual convention for menus, an ellipsis marks an entry that asks for more before it acts.
OL_TEXT(IDS_PL_MENU_SEND_FILES, "Send files…");
OL_TEXT(IDS_PL_MENU_DELETE, "Delete…");
OL_TEXT(IDS_PL_MENU_PROPERTIES, "Properties…");

// The add menu
OL_TEXT(IDS_PL_MENU_ADD_THIS_COMPUTER, "Add this computer…");
OL_TEXT(IDS_PL_MENU_ADD_REMOTE_COMPUTER, "Add a remote computer…");
OL_TEXT(IDS_PL_MENU_ADD_CONTACT, "Add a contact…");
OL_TEXT(IDS_PL_MENU_ADD_GROUP, "Add a group…");
OL_TEXT(IDS_PL_MENU_ADD_SERVICE_CASE, "Add a service case…");
OL_TEXT(IDS_PL_MENU_FIND_NEARBY, "Find nearby devices…");

// The console menu
OL_TEXT(IDS_PL_MENU_SERVICE_QUEUE, "Service queue");
OL_TEXT(IDS_PL_MENU_BRANDFORGE, "Design modules in Brandforge");
OL_TEXT(IDS_PL_MENU_MANAGE_USERS, "Manage users");

} // namespace ol::L10nGlobal
