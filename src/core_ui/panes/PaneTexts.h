/*
 * Text of the step counter, as in "Step 2 of 5".
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_PANE_STEP_P2, "Step %1 of %2");

} // namespace ol::L10nGlobal
