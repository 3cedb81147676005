#pragma once

#include "main_window_pages/PageTexts.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_RC_PAGE_OUTGOING_HEADING, "Connect to a partner");
OL_TEXT(IDS_RC_PAGE_OUTGOING_HINT, "Type an identifier or pick a recent partner.");
OL_TEXT(IDS_RC_PAGE_PARTNER, "Partner");
OL_TEXT(IDS_RC_PAGE_PARTNER_PLACEHOLDER, "Identifier or name");
OL_TEXT(IDS_RC_PAGE_ADD_PARTNER, "Add partner");

} // namespace ol::L10nGlobal
