#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_APP_RUNNING_TITLE, "Already running");
OL_TEXT(IDS_APP_RUNNING_DESCRIPTION_P1, "%1 is already running on this computer. Use that one, or quit it first.");
OL_TEXT(IDS_MAINWINDOW_BETA, "Beta");

OL_TEXT(IDS_HO_TITLE, "Helpora");
OL_TEXT(IDS_HO_INSTRUCTIONS, "Tell your supporter this identifier and password so that they can connect.");

} // namespace ol::L10nGlobal
