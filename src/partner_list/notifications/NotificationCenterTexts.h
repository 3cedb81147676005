/*
 * Texts for a notification center with nothing waiting; the first is also the placeholder heading.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_NO_NOTIFICATIONS_AVAILABLE, "Nothing is waiting for you");
OL_TEXT(IDS_NO_NOTIFICATIONS_HINT, "Service cases and requests from other people will appear here.");

} // namespace ol::L10nGlobal
