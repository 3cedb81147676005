/*
 * Holds the chat's title and the sentences that tell why a chat cannot start or take more people.
 * Whoever shows a text with %1 must put a number in its place.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_BUDDY_CHAT_TITLE, "Chat");
OL_TEXT(IDS_BUDDY_CHAT_CANT_CHAT_WHILE_OWN_ACCOUNT, "You cannot chat with your own account. Choose someone else.");
OL_TEXT(IDS_BUDDY_CHAT_CANT_CHAT_OFFLINE_MACHINE_TITLE, "This computer is offline");
OL_TEXT(IDS_BUDDY_CHAT_CANT_CHAT_OFFLINE_MACHINE, "You can chat with it once it is online again.");
OL_TEXT(IDS_BUDDY_CHAT_CANT_CHAT_LEAST_ONE_CON_REQUIRED, "Connect to this partner once. After that you can chat.");
OL_TEXT(IDS_BUDDY_CHAT_PARTNERLIST_ONLY,
        "This partner takes messages only from their own contacts. Ask them to add you.");
OL_TEXT(IDS_CHAT_MEMBER_LIMIT_REACHED_P1,
        "This chat is full: its member limit is %1. Start another chat to invite more people.");
// Here %1 is the room left, not the limit: 2 when 8 of 10 places are taken.
OL_TEXT(IDS_CHAT_MEMBER_REMAINING_TILL_LIMIT, "This chat has room for only %1 more. Choose fewer people.");

} // namespace ol::L10nGlobal
