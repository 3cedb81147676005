#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

/// The title of Prime's main window and of the setup assistant.
OL_TEXT(IDS_MAINWINDOWTILE, "Orvalink");

} // namespace ol::L10nGlobal
