/*
 * Holds the wording of the sign-in dialog, its error alerts and its single sign-on page.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_BUDDY_SIGNIN, "Sign in");
OL_TEXT(IDS_BUDDY_SIGNIN_NOT_NOW, "Not now");
OL_TEXT(IDS_BUDDY_SIGNING_IN, "Signing in…");
// Shown only when the caller gave no reason of its own for the sign-in.
OL_TEXT(IDS_BUDDY_LOGIN_HEADLINE, "Use your account to see your computers and contacts.");
OL_TEXT(IDS_BUDDY_LOGIN_KEEP_SIGNED_IN, "Stay signed in");
OL_TEXT(IDS_BUDDY_LOGIN_FORGOT_PASSWORD, "Forgot password?");
OL_TEXT(IDS_BUDDY_LOGIN_CREATE_ACCOUNT, "Create account");
OL_TEXT(IDS_BUDDY_LOGIN_USE_SSO, "Use single sign-on");
OL_TEXT(IDS_BUDDY_LOGIN_USE_PASSWORD, "Use a password instead");

// Two-factor codes
OL_TEXT(IDS_BUDDY_LOGIN_TFA_HEADLINE, "Enter the code from your authenticator app.");
OL_TEXT(IDS_BUDDY_LOGIN_TFA_CODE, "Security code");
// Appears under the code field when parseSecurityCode() rejects the text, and goes away at the
// next edit.
OL_TEXT(IDS_BUDDY_LOGIN_TFA_NOT_A_CODE, "Enter the code in digits.");
OL_TEXT(IDS_BUDDY_LOGIN_TFA_RECOVER, "Lost your device?");

// Errors
OL_TEXT(IDS_BUDDY_ERROR_TITLE, "You could not be signed in");
OL_TEXT(IDS_ACCOUNT_MESSAGEBOX_TITLE, "Confirm this device");
// The title of a single button, despite the plural in the identifier.
OL_TEXT(IDS_TRUSTEDDEVICE_MSGBOX_INFO_BUTTONS, "About trusted devices");
// Not shown to the user: the error handler passes it to onWebsite() to get the address it opens.
OL_TEXT(IDS_TRUSTEDDEVICE_MSGBOX_INFO_URL, "help/trusted-devices");
OL_TEXT(IDS_RESEND_VALIDATION_MAIL, "Send a new activation e-mail");

// Single sign-on
OL_TEXT(IDS_BROWSER_SSO_HINT, "Sign in on your organisation's page.");
OL_TEXT(IDS_BROWSER_CERTIFICATE_UNTRUSTED,
        "The sign-in page could not prove that it is genuine, so it was not opened. Ask your administrator for help.");
OL_TEXT(IDS_BROWSER_TIMEOUT, "The sign-in page took too long to answer. Check your connection and try again.");

} // namespace ol::L10nGlobal
