/*
 * Holds the wording for meetings that cannot be joined; %1 in the first text is filled in by the
 * code that presents it.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MAINWINDOW_INVALID_MEETING_ID_NEW_FORMAT_P1,
        "That is not a meeting identifier. Check your invitation for one that looks like %1.");
OL_TEXT(IDS_LAN_ONLY_SELECTED, "Only local connections are allowed");
OL_TEXT(IDS_NO_JOIN_MEETING_IN_LAN_ONLY,
        "Meetings need the internet. Allow connections beyond the local network in the preferences, then try again.");

} // namespace ol::L10nGlobal
