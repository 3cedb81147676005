#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// The names of the editions
OL_TEXT(IDS_MAINWINDOWTILE, "Orvalink");
OL_TEXT(IDS_KEEPER_TITLE, "Keeper");
OL_TEXT(IDS_PROMPTAID_TITLE, "Promptaid");
OL_TEXT(IDS_MG_TITLE, "Meetgate");

} // namespace ol::L10nGlobal
