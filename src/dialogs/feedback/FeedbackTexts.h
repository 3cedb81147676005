#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_FEEDBACK_WINDOW_TITLE, "Feedback");

} // namespace ol::L10nGlobal
