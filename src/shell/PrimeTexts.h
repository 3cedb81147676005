#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Toolbar
OL_TEXT(IDS_TOPMENU_INPUT_EMPTY_TEXT, "Partner");
OL_TEXT(IDS_TOPMENU_PARTNER_ID, "Partner identifier");
OL_TEXT(IDS_TOPMENU_CONNECTION_MODES, "Ways to connect");
OL_TEXT(IDS_TOPMENU_PERMISSIONS, "System permissions");
OL_TEXT(IDS_OSPERMISSION_TOOLTIP, "Orvalink needs more permissions before a partner can use this computer");
OL_TEXT(IDS_TOPMENU_UPDATE, "A newer version is available");

OL_TEXT(IDS_REMOVE_OLD_UI_MESSAGE, "Orvalink has a new look");
OL_TEXT(IDS_REMOVE_OLD_UI_MESSAGE_DETAIL,
        "The earlier interface has been retired. Your partners and settings are all here, on the pages at the left.");
OL_TEXT(IDS_MORE_INFORMATION, "More information");
OL_TEXT(IDS_REMOVE_OLD_UI_MESSAGE_URL, "help/new-look/");

// Menus
OL_TEXT(IDS_MAIN_MENU_CONNECTION, "Connection");
OL_TEXT(IDS_MAIN_MENU_INVITE_PARTNER, "Invite a partner…");
OL_TEXT(IDS_MAIN_MENU_UNATTENDED_ACCESS, "Set up unattended access…");
OL_TEXT(IDS_MAIN_MENU_TOOLS, "Tools");
OL_TEXT(IDS_MAIN_MENU_PLAY_RECORDING, "Play a recorded session…");
OL_TEXT(IDS_MAIN_MENU_SERVICE_QUEUE, "Service queue");
OL_TEXT(IDS_MAIN_MENU_USER_MANAGEMENT, "User management");
OL_TEXT(IDS_MAIN_MENU_BRANDFORGE, "Brandforge");
OL_TEXT(IDS_MAIN_MENU_TELL_A_FRIEND, "Tell a friend…");

// Control files
OL_TEXT(IDS_ILLEGALID, "The partner identifier in this file is not valid. Ask for a new file.");
OL_TEXT(IDS_COMMAND_LINE_NOT_VALID, "This file does not describe a connection. Ask for a new file.");

} // namespace ol::L10nGlobal
