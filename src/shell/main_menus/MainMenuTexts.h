#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MAIN_MENU_ABOUT_ORVALINK, "About Orvalink");
OL_TEXT(IDS_APP_MENU_ABOUT_HO, "About Orvalink Support");
OL_TEXT(IDS_APP_MENU_ABOUT_MG, "About Meetgate");
OL_TEXT(IDS_MAIN_MENU_PREFERENCES, "Preferences…");
OL_TEXT(IDS_MAIN_MENU_CHECK_FOR_UPDATE, "Check for updates…");
OL_TEXT(IDS_MAIN_MENU_OPEN_LOG_FILES, "Show log files");
OL_TEXT(IDS_MAIN_MENU_SHOW_MAIN_WINDOW, "Show main window");
OL_TEXT(IDS_OSPERMISSION_MENU, "System permissions…");

OL_TEXT(IDS_MAIN_MENU_UNDO, "Undo");
OL_TEXT(IDS_MAIN_MENU_REDO, "Redo");
OL_TEXT(IDS_MAIN_MENU_CUT, "Cut");
OL_TEXT(IDS_MAIN_MENU_PASTE, "Paste");
OL_TEXT(IDS_MAIN_MENU_SELECT_ALL, "Select all");

OL_TEXT(IDS_MAIN_MENU_WINDOW, "Window");
OL_TEXT(IDS_MAIN_MENU_MINIMIZE, "Minimise");

OL_TEXT(IDS_MAIN_MENU_HELP, "Help");
OL_TEXT(IDS_MAIN_MENU_WEB_HELP, "Help and support");
OL_TEXT(IDS_MAIN_MENU_WEBSITE, "Orvalink web site");
OL_TEXT(IDS_MAIN_MENU_FEEDBACK, "Give feedback…");

// Pages of the web site
OL_TEXT(IDS_SUPPORT_LINK, "support/");
OL_TEXT(IDS_HOMEPAGE_LINK_HELP, "help/");

} // namespace ol::L10nGlobal
