#pragma once

#include "main_window_pages/PageTexts.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_LICENSE_REMOTE_ACCESS, "Remote access");
OL_TEXT(IDS_REMOTEACCESS_COMPUTERS, "Your computers");
OL_TEXT(IDS_REMOTEACCESS_INTRODUCTION_P1, "Work on any of your computers that run %1.");
OL_TEXT(IDS_REMOTEACCESS_EMPTY, "No computers yet. Add one to reach it from here.");
OL_TEXT(IDS_REMOTEACCESS_ADD_COMPUTER, "Add a computer");
OL_TEXT(IDS_REMOTEACCESS_FROM_PARTNER_LIST, "From my partner list");
OL_TEXT(IDS_REMOTEACCESS_NEW_COMPUTER, "A new computer");
OL_TEXT(IDS_REMOTEACCESS_NEW_COMPUTER_HINT, "Orvalink shows the identifier and the password on that computer.");

} // namespace ol::L10nGlobal
