/*
 * Holds the words of the partner list outline: its name, its empty states and its online marks.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_PL_OUTLINE_NAME, "Partner list");
OL_TEXT(IDS_PL_OUTLINE_EMPTY, "Nobody here yet");
OL_TEXT(IDS_PL_OUTLINE_EMPTY_HINT, "Computers and contacts appear here once they are added or found.");
OL_TEXT(IDS_PL_OUTLINE_NO_MATCHES, "No matches");
OL_TEXT(IDS_PL_OUTLINE_NO_MATCHES_HINT, "Check the spelling, or try fewer letters.");
OL_TEXT(IDS_PL_OUTLINE_ONLINE, "Online");
OL_TEXT(IDS_PL_OUTLINE_OFFLINE, "Offline");
// %1 takes the count, so 3 gives "Skip the remaining warnings (3)".
OL_TEXT(IDS_SKIP_X_MORE_WARNINGS_P1, "Skip the remaining warnings (%1)");

} // namespace ol::L10nGlobal
