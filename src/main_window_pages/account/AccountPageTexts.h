/*
 * Texts of the account page, each with its English fallback; none has a placeholder, so each
 * converts to QString without arguments.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_OPTIONS_TAB_ACCOUNT, "Account");
OL_TEXT(IDS_SIGN_IN_SIGN_UP, "Sign in or sign up");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_ACCOUNT_TITLE, "Your account");
OL_TEXT(IDS_TABPAGE_PLACEHOLDER_ACCOUNT, "Sign in to see your service cases, contact requests and shared groups.");
OL_TEXT(IDS_TABPAGE_ACCOUNT_SETTINGS, "Account settings");
OL_TEXT(IDS_TABPAGE_ACCOUNT_SIGN_OUT, "Sign out");
OL_TEXT(IDS_TABPAGE_ACCOUNT_NOTIFICATIONS, "Notifications");

} // namespace ol::L10nGlobal
