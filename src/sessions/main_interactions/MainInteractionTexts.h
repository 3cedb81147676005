/*
 * Holds the English texts for the proxy prompt, a partner list that fails to load and service case
 * notifications, with %1 and %2 marking where values go.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// The proxy prompt
OL_TEXT(IDS_PROXY_AUTH_TITLE, "Sign in to the proxy");
OL_TEXT(IDS_PROXY_AUTH_DESCRIPTION_TEMPLATE, "The proxy at %1 needs a user name and a password.");
OL_TEXT(IDS_PROXY_AUTH_DESCRIPTION_MESSAGE, "It says: “%1”");
OL_TEXT(IDS_PROXY_AUTH_SAVE_CREDENTIALS, "Remember user name and password");

// Synchronising the partner list
OL_TEXT(IDS_ERROR_BUDDY_LOGIN,
        "Your computers and contacts could not be loaded. Check your connection and try again, or sign out.");
OL_TEXT(IDS_LOGOFF, "Sign out");

// Service cases
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_ASSIGNED, "Service case assigned to you");
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_ASSIGNED_ONLINE, "Assigned to you: customer is waiting");
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_CREATED, "New service case");
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_CREATED_ONLINE, "New case: customer is waiting");
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_ONLINE, "A customer is waiting");
// The order of the values matters: the name "Anna" and the description "No sound" give "Anna: No
// sound".
OL_TEXT(IDS_SERVICECASE_NOTIFICATION_NAME_AND_DESC_P2, "%1: %2");

} // namespace ol::L10nGlobal
