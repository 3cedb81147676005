#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MULTI_MONITOR_INFORMATION_TEXT,
        "The remote computer has more than one monitor. Choose which to show under View, Monitors.");
OL_TEXT(IDS_HOST_NODIALOG, "Do not show this again");
OL_TEXT(IDS_INVITE_FOR_REMOTE_CONTROL_NOT_SUPPORTED_BY_SERVER,
        "The remote computer does not let others join this session. Updating Orvalink there may help.");

} // namespace ol::L10nGlobal
