/*
 * Declares the texts of the desktop's file panels, notifications and status items.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// `%1` takes patterns such as `*.png *.jpg`. Qt reads them from between the parentheses, so a
// translation must keep these.
OL_TEXT(IDS_FILE_PANEL_SUPPORTED_FILES_P1, "Supported files (%1)");
OL_TEXT(IDS_NOTIFICATION_OPEN, "Open");
OL_TEXT(IDS_NOTIFICATION_DISMISS, "Dismiss");
OL_TEXT(IDS_STATUS_ITEM_MENU, "Menu");
OL_TEXT(IDS_STATUS_ITEM_RUNNING, "Running");

} // namespace ol::L10nGlobal
