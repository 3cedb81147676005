#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// The lists
OL_TEXT(IDS_BLACK_WHITE_LIST_TITLE, "Who may connect");
OL_TEXT(IDS_BLACK_WHITE_LIST_USE_BLACKLIST, "Everyone except those I block");
OL_TEXT(IDS_BLACK_WHITE_LIST_USE_WHITELIST, "Only those I allow");
OL_TEXT(IDS_BLACK_WHITE_LIST_HEADER_BLACKLIST, "Blocked");
OL_TEXT(IDS_BLACK_WHITE_LIST_HEADER_WHITELIST, "Allowed");
OL_TEXT(IDS_BLACK_WHITE_LIST_EMPTY, "Nobody is on this list. Add a partner or an identifier.");
OL_TEXT(IDS_BLACK_WHITE_LIST_APPLY_TO_MEETINGS, "Also apply to meetings");
OL_TEXT(IDS_BLACK_WHITE_LIST_LOGIN_INFOTEXT_BLACKLIST,
        "Sign in to choose whom to block from your computers and contacts.");
OL_TEXT(IDS_BLACK_WHITE_LIST_LOGIN_INFOTEXT_WHITELIST,
        "Sign in to choose whom to allow from your computers and contacts.");
OL_TEXT(IDS_WHITELIST_WARNING_TEXT,
        "Nobody is allowed yet, so nobody could connect to this computer. Add at least one entry.");

// Adding entries
OL_TEXT(IDS_BLACKLIST_ADD_TITLE, "Block partners");
OL_TEXT(IDS_WHITELIST_ADD_TITLE, "Allow partners");
OL_TEXT(IDS_BLACK_WHITE_LIST_ADD_FROM_PARTNER_LIST, "Choose from my computers and contacts");
OL_TEXT(IDS_BLACK_WHITE_LIST_SIGNED_OUT, "You are not signed in");
OL_TEXT(IDS_BLACK_WHITE_LIST_SIGNED_OUT_HINT, "You can still add entries by hand.");
OL_TEXT(IDS_BLACK_WHITE_LIST_ADD_COMPANY_P1, "Allow everyone at %1");
OL_TEXT(IDS_BLACKLIST_ADD_OWN_COMPANY_DISABLED, "Allow my company (you are not in one)");
OL_TEXT(IDS_WHITELIST_COMPANY_DESCRIPTION,
        "Everyone whose account belongs to %1 may connect to this computer, including those who join %2 later.");
OL_TEXT(IDS_BLACKLIST_ADD_MANUALLY, "Block by identifier or e-mail address");
OL_TEXT(IDS_WHITELIST_ADD_MANUALLY, "Allow by identifier or e-mail address");
OL_TEXT(IDS_BLACK_WHITE_LIST_ENTRY_NAME, "Identifier or e-mail address");
OL_TEXT(IDS_BLACKLIST_OLID_NO_OLID,
        "That is neither an identifier nor an e-mail address, so it was not added. Check it and try again.");

} // namespace ol::L10nGlobal
