#pragma once

#include "foundation/CommonTexts.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_THIS_COMPUTER_HEADING, "This computer");
OL_TEXT(IDS_THIS_COMPUTER_HINT, "Give these to the person who is helping you.");
OL_TEXT(IDS_UNATTENDED_HEADING, "While you are away");

OL_TEXT(IDS_UNATTENDED_START_WITH_SYSTEM, "Open Orvalink when the computer starts");
OL_TEXT(IDS_DISABLE_START_WITH_SYSTEM, "Stop opening Orvalink when the computer starts?");
OL_TEXT(IDS_DISABLE_START_WITH_SYSTEM_DETAIL, "After a restart, nobody can connect until someone opens it here.");

OL_TEXT(IDS_GRANT_EASY_ACCESS, "Let my account in without a password");
OL_TEXT(IDS_EASYACCESS_GRANTED_FOR_ACCOUNT_P1, "%1 needs no password");
OL_TEXT(IDS_EASYACCESS_GRANTED_FOR_MANAGERS, "Its manager needs no password");
OL_TEXT(IDS_EASYACCESS_GRANTED_FOR_MANAGERS_P1, "Its %1 managers need no password");
OL_TEXT(IDS_EASY_ACCESS_REVOKE, "Remove access without a password?");
OL_TEXT(IDS_EASY_ACCESS_REVOKE_DETAIL, "Everyone will need the password to connect to this computer.");
OL_TEXT(IDS_MANAGED_DEVICE_ADD_DIALOG_SECURITY_DESCRIPTION,
        "To connect without a password, first assign this computer to your account.");

} // namespace ol::L10nGlobal
