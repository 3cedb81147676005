/*
 * Defines the English wording of the setup assistant's panes, one constant per text, for the pane
 * views and controllers to use by name.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_WELCOME, "Welcome to Orvalink");
OL_TEXT(IDS_SETUPASSISTANT_WELCOMETEXT,
        "Work on this computer from anywhere, or let someone you trust help you with it. "
        "Setting up takes less than a minute.");

OL_TEXT(IDS_SETUPASSISTANT_UNATTENDED_HEADER, "Reach this computer while you are away");
// The 6 here and in the too-short message repeats shortestPassword in SetupAssistantPanes.cpp; all
// three have to change together.
OL_TEXT(IDS_SETUPASSISTANT_UNATTENDED_TEXT, "Whoever knows this password can connect at any time. Choose one of at "
                                            "least 6 characters that you use nowhere else.");
OL_TEXT(IDS_SETUPASSISTANT_CONFIRM_PASSWORD, "Repeat the password");
OL_TEXT(IDS_SETUPASSISTANT_PASSWORD_TOO_SHORT, "The password needs at least 6 characters.");
OL_TEXT(IDS_SETUPASSISTANT_NO_IDENTICAL_PASSWORD, "The two passwords differ. Type them again.");

OL_TEXT(IDS_SETUPASSISTANT_FINISHHEADER, "You are all set");
OL_TEXT(
    IDS_SETUPASSISTANT_FINISHTEXT,
    "The main window shows this computer's identifier. You can change your choices in the preferences at any time.");

} // namespace ol::L10nGlobal
