/*
 * Holds the wording of the toast: the first two texts are its titles and the others its messages,
 * and `OLToastViewController` picks at most one from each group by the view model's title and
 * message types.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_CONNECTING_STATE_TITLE_CONNECTING, "Connecting");
OL_TEXT(IDS_CONNECTING_STATE_TITLE_CONNECTION_NOT_ESTABLISHED, "Could not connect");
OL_TEXT(IDS_STATUS_AUTHENTICATING, "Authenticating…");
OL_TEXT(IDS_STATUS_BEACON_CONNECTING, "Connecting to your partner…");
OL_TEXT(IDS_STATUS_AUTHENTICATIONCANCELED, "Authentication was cancelled.");
OL_TEXT(IDS_STATUS_MODE_NOT_SUPPORTED, "Your partner does not support this kind of connection.");
OL_TEXT(IDS_STATUS_MSG_NOROUTE_LoggedOut, "Your partner is offline. Ask them to start Orvalink, then try again.");
OL_TEXT(IDS_MOBILE_WAKE_STARTING_APP, "Starting the app on the mobile device…");

} // namespace ol::L10nGlobal
