/*
 * Holds captions for message boxes, and the pattern that puts the seconds left behind a caption,
 * as in "Invite (5)".
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MESSAGE_BOX_CHOOSE_FOLDER, "Choose folder");
OL_TEXT(IDS_MESSAGE_BOX_CLEAR, "Clear");
OL_TEXT(IDS_MESSAGE_BOX_COUNTDOWN_P2, "%1 (%2)");
OL_TEXT(IDS_MESSAGE_BOX_INVITE, "Invite");
OL_TEXT(IDS_MESSAGE_BOX_LEARN_MORE, "Learn more");
OL_TEXT(IDS_MESSAGE_BOX_REPLACE, "Replace");
OL_TEXT(IDS_MESSAGE_BOX_REPLACE_ALL, "Replace all");

} // namespace ol::L10nGlobal
