/*
 * Holds the heading, also used as title, and the default message for a customer awaiting a
 * supporter.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_WAITING_FOR_PARTNER, "Waiting for your supporter");
OL_TEXT(
    IDS_PROMPTAID_WAITING_ROOM_MESSAGE,
    "Your request has been sent. The session starts as soon as a supporter takes it, so please keep this window open.");

} // namespace ol::L10nGlobal
