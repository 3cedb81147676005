/*
 * Defines the text that the toolbar itself supplies, not its items.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_TOOLBAR_OVERFLOW, "More commands");

} // namespace ol::L10nGlobal
