/*
 * Defines the English texts of the Vantor page, which its view and controller refer to by
 * identifier.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_TABPAGE_VANTOR, "Vantor");
OL_TEXT(IDS_TABPAGE_VANTOR_INFO_TEXT, "See through your customer's camera, and mark the real things in front of them.");
OL_TEXT(IDS_TABPAGE_VANTOR_VIDEO_LINK_LABEL, "Watch how it works");
OL_TEXT(IDS_TABPAGE_VANTOR_PRODUCT_LINK_LABEL, "More about Vantor");
OL_TEXT(IDS_TABPAGE_VANTOR_CONNECT_TITLE, "Connect to a device");
OL_TEXT(IDS_TABPAGE_VANTOR_IDENTIFIER, "Identifier shown in the customer's app");
OL_TEXT(IDS_TABPAGE_VANTOR_INVITE_TITLE, "Invite a customer");
// Stands on the invitation card above the button, so it disappears with the card when inviting is
// not available.
OL_TEXT(IDS_TABPAGE_VANTOR_INVITE_INFO, "This opens a service case and sends its link to their phone.");
OL_TEXT(IDS_TABPAGE_VANTOR_INVITE_BUTTON, "Invite by text message");

} // namespace ol::L10nGlobal
