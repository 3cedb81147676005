#pragma once

#include "foundation/CommonTexts.h"

/// The texts that several pages use.
namespace ol::L10nGlobal {

OL_TEXT(IDS_ABORT_CONNECTION, "Stop connecting");
OL_TEXT(IDS_BUDDY_REMOTE_CONTROL, "Remote control");
OL_TEXT(IDS_MRU_NEARBY, "Nearby devices…");
OL_TEXT(IDS_MRU_RECENT_PARTNERS, "Recent partners");
OL_TEXT(IDS_MRU_REMOVE_ENTRY, "Remove from this list");

} // namespace ol::L10nGlobal
