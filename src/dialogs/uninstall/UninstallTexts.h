/*
 * Holds the texts of the uninstall status window: its title, one status for each outcome of
 * uninstallFailed, and the quit button's first caption.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_UNINSTALLER_TITLE, "Uninstall Orvalink");
OL_TEXT(IDS_UNINSTALLER_PERFORMING_UNINSTALL, "Orvalink is being removed from this computer…");
OL_TEXT(IDS_UNINSTALLER_UNINSTALL_FAILED,
        "Orvalink could not be removed completely. Quit, then try again as an administrator.");
OL_TEXT(IDS_MAIN_WINDOW_QUIT, "Quit");

} // namespace ol::L10nGlobal
