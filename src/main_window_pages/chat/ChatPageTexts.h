#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_CHAT, "Chat");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_CHAT_TITLE, "Chat with your contacts");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_CHAT, "Sign in to exchange messages and files, without starting a session.");

} // namespace ol::L10nGlobal
