#pragma once

#include "foundation/CommonTexts.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_ACCOUNT_CONNECTIVITY_STARTUP, "Reaching your account");
OL_TEXT(IDS_COMMON_PLEASE_WAIT, "This takes only a moment.");
OL_TEXT(IDS_ACCOUNT_CONNECTIVITY_OFFLINE, "Your account cannot be reached");
OL_TEXT(IDS_ACCOUNT_CONNECTIVITY_CHECK_HINT, "Check that this computer is connected to the internet.");
OL_TEXT(IDS_ACCOUNT_CONNECTIVITY_RECONNECTING, "Trying again…");

} // namespace ol::L10nGlobal
