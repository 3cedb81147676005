#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_ABOUT_VERSION_LABEL, "Version");
OL_TEXT(IDS_ABOUT_DATE_LABEL, "Built");
OL_TEXT(IDS_ABOUT_ORVALINK_ID_LABEL, "Identifier");
OL_TEXT(IDS_ABOUT_COPYRIGHT_P1, "Copyright © 2019-%1 The Orvalink authors");

} // namespace ol::L10nGlobal
