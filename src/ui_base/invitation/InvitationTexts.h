/*
 * Holds the wording of the invitation window: its hint, its two send buttons and the labels of its
 * two fields.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_MAIL_INVITATION_HINT, "Change the invitation as you like. It opens in your mail program, ready to send.");
OL_TEXT(IDS_MAIL_INVITATION_SEND_MAIL, "Send by e-mail");
OL_TEXT(IDS_MAIL_INVITATION_SEND_SMS, "Send by text message");
OL_TEXT(IDS_MAIL_INVITATION_SUBJECT, "Subject");
OL_TEXT(IDS_MAIL_INVITATION_TEXT, "Message");

} // namespace ol::L10nGlobal
