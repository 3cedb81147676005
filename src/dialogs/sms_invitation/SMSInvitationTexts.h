/*
 * Holds the texts of the dialog for inviting by text message, of the errors that sending can end
 * in and of the popover that promotes it. Texts that come in a pair, one for each product, are
 * chosen by service case type in the error recovery, so a change to one usually concerns the
 * other.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Serves as both the window title and the heading inside the dialog.
OL_TEXT(IDS_SEND_SMS_TITLE, "Invite by text message");
OL_TEXT(IDS_SEND_SMS_HINT, "Your customer gets a link that joins the session.");
OL_TEXT(IDS_SEND_SMS_PHONE_NUMBER, "Mobile number");
OL_TEXT(IDS_SEND_SMS_MESSAGE, "Message");
OL_TEXT(IDS_SEND_SMS_COUNTRY, "Country");
OL_TEXT(IDS_SEND_SMS_NO_COUNTRY_FOUND, "No country matches. Try its name or its code.");
/// Stands alone, or after the number that was typed.
OL_TEXT(IDS_SEND_SMS_INVITE_INVALID_COUNTRY_CODE_TITLE, "Needs a valid country code, such as +44.");

OL_TEXT(IDS_SEND_SMS_FAILED_DLG_TITLE, "The message was not sent");
// Also the suggestion for an error code that the recovery does not know, where no retry button is
// shown.
OL_TEXT(IDS_SEND_SMS_FAILED, "Check the number and your connection, then try again.");
OL_TEXT(IDS_SEND_SMS_INVALID_NUMBER_FORMAT, "This is not a mobile number. Check its digits and its country code.");
// Shared by both limits, so the suggestion below it has to say whether the session can go on.
OL_TEXT(IDS_SEND_SMS_LIMIT_REACHED_DLG_TITLE, "Text message limit reached");
OL_TEXT(IDS_SEND_SMS_HARDLIMIT_REACHED_CORVEX,
        "Your Corvex plan has no text messages left. Contact us to get more, or invite by e-mail.");
OL_TEXT(IDS_SEND_SMS_HARDLIMIT_REACHED_VANTOR,
        "Your Vantor plan has no text messages left. Contact us to get more, or invite by e-mail.");
// Shown with OK as the only button, which connects to the session.
OL_TEXT(IDS_SEND_SMS_SOFTLIMIT_REACHED_CORVEX,
        "You have used the text messages of your Corvex plan. This session can still go ahead.");
OL_TEXT(IDS_SEND_SMS_SOFTLIMIT_REACHED_VANTOR,
        "You have used the text messages of your Vantor plan. This session can still go ahead.");
OL_TEXT(IDS_SEND_SMS_TRY_AGAIN_BTN, "Try again");
OL_TEXT(IDS_SEND_SMS_CONTACT_US_BTN, "Contact us");

// Mailboxes; see `Addresses`.
OL_TEXT(IDS_SEND_SMS_CONTACT_US_EMAIL_RECIPIENT_CORVEX, "corvex-sales");
OL_TEXT(IDS_SEND_SMS_CONTACT_US_EMAIL_RECIPIENT_VANTOR, "vantor-sales");

OL_TEXT(IDS_TABPAGE_VANTOR_INVITE_BUTTON_INFO,
        "Invite your customer by text message. One tap on the link, and they are in your session.");

} // namespace ol::L10nGlobal
