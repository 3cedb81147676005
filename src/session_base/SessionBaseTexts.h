/*
 * Gathers the words shown around a session: the question on leaving, the remote screen, the widget
 * panel, the microphone, quality, connection details, the comment and recording. Names that end in
 * P1 or P2 have that many numbered places, and a changed text has to keep them all.
 */
#pragma once

#include "foundation/CommonTexts.h"
#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Leaving
OL_TEXT(IDS_LEAVE_SESSION_BUTTON, "End session");
// Serves both kinds of session. OLLeaveSessionController puts one of the two messages below under
// it, so the title must fit either.
OL_TEXT(IDS_LEAVE_SESSION_TITLE, "End this session?");
// Chosen for Kind::RemoteControl, where a shared screen is what the user loses.
OL_TEXT(IDS_LEAVE_SESSION_REMOTE_CONTROL, "Screen sharing stops, and the connection to your partner closes.");
// Chosen for Kind::NonCollaboration, and so worded without a screen or a partner.
OL_TEXT(IDS_LEAVE_SESSION_NON_COLLABORATION, "Anything that is still in progress is stopped.");

// The remote screen
OL_TEXT(IDS_CLIENT_VIEW_NAME, "Remote screen");
// %1 takes the keys to press. The hint matters because the keyboard is working on the other
// computer at that point.
OL_TEXT(IDS_CLIENT_VIEW_LEAVE_P1, "Keys go to the remote computer. Press %1 to reach the toolbar.");
OL_TEXT(IDS_CLIENT_VIEW_RECORDING, "Recording");
OL_TEXT(IDS_CLIENT_VIEW_RECORDING_PAUSED, "Recording paused");
OL_TEXT(IDS_CLIENT_VIEW_DEBUG_TITLE, "Drawing aids");
OL_TEXT(IDS_CLIENT_VIEW_DEBUG_OUTLINES, "Outline each area that is repainted");

// The widget panel
OL_TEXT(IDS_WIDGET_PANEL_TITLE, "Session");
OL_TEXT(IDS_WIDGET_PANEL_LEAVE, "Leave");
OL_TEXT(IDS_WIDGET_PANEL_LEAVE_ALL, "Leave all");
// With "Screen" for %1 this reads "Collapse Screen", so the title goes in as it stands.
OL_TEXT(IDS_WIDGET_COLLAPSE_P1, "Collapse %1");
OL_TEXT(IDS_WIDGET_EXPAND_P1, "Expand %1");
OL_TEXT(IDS_WIDGET_SESSIONLIST_TITLE_RC, "Connected");
OL_TEXT(IDS_WIDGET_SESSIONLIST_EMPTY, "Waiting for your partner…");
// Stands in for a name, so it has to read well in the place of one.
OL_TEXT(IDS_WIDGET_SESSIONLIST_UNNAMED, "Your partner");
// In this line and the four after it the partner is the subject that is left out: "this computer"
// is the user's own, and "their screen" is the partner's.
OL_TEXT(IDS_WIDGET_ROLE_CONNECTED, "Takes part in this session");
OL_TEXT(IDS_WIDGET_ROLE_CONTROLS, "Controls this computer");
OL_TEXT(IDS_WIDGET_ROLE_WATCHES, "Sees this screen");
OL_TEXT(IDS_WIDGET_ROLE_TRANSFERS, "Transfers files");
OL_TEXT(IDS_WIDGET_ROLE_SHARES, "Shares their screen with you");
OL_TEXT(IDS_WIDGET_SCREEN_TITLE, "Screen");
OL_TEXT(IDS_WIDGET_SCREEN_SCALED, "Fit to window");
OL_TEXT(IDS_WIDGET_SCREEN_ORIGINAL, "Original size");
OL_TEXT(IDS_WIDGET_VIDEO_TITLE, "My video");
// This and the next text name what a press will do, not how the camera stands now.
OL_TEXT(IDS_WIDGET_VIDEO_START, "Turn camera on");
OL_TEXT(IDS_WIDGET_VIDEO_STOP, "Turn camera off");

// The microphone
OL_TEXT(IDS_LOCAL_VOIP_TITLE, "The microphone could not be switched");
// The title above already says that the switch failed, so this message and those below give the
// cause or the way out.
OL_TEXT(IDS_LOCAL_VOIP_NO_MICROPHONE, "No microphone was found. Connect one and try again.");
OL_TEXT(IDS_LOCAL_VOIP_PERMISSION_DENIED,
        "Allow this application to use the microphone in the system's privacy settings, then try again.");
OL_TEXT(IDS_LOCAL_VOIP_MUTED_BY_PARTNER, "Your partner has muted you. Ask them to let you speak.");
OL_TEXT(IDS_LOCAL_VOIP_FAILED, "Check that no other application is using it, and try again.");

// Custom quality
OL_TEXT(IDS_CUSTOM_QUALITY_WINDOW_TITLE, "Custom quality");
OL_TEXT(IDS_CUSTOM_QUALITY_COLORS, "Colours");
OL_TEXT(IDS_CUSTOM_QUALITY_GRAYSCALE, "Shades of grey");
// The one depth given as an exact figure; the two below are round words.
OL_TEXT(IDS_CUSTOM_QUALITY_COLORS_LOW, "256 colours");
OL_TEXT(IDS_CUSTOM_QUALITY_COLORS_HIGH, "Thousands of colours");
OL_TEXT(IDS_CUSTOM_QUALITY_COLORS_FULL, "Millions of colours");
OL_TEXT(IDS_CUSTOM_QUALITY_PICTURE, "Picture");
OL_TEXT(IDS_CUSTOM_QUALITY_FASTER, "Faster");
OL_TEXT(IDS_CUSTOM_QUALITY_SHARPER, "Sharper");
OL_TEXT(IDS_CUSTOM_QUALITY_FAST_VIDEO, "Keep videos smooth");
OL_TEXT(IDS_CUSTOM_QUALITY_NO_ANIMATIONS, "Turn off animations on the remote computer");

// Connection information
OL_TEXT(IDS_CONNECTION_DETAILS_TITLE, "Connection information");
OL_TEXT(IDS_CONNECTION_DETAILS_PARTNER, "Partner");
OL_TEXT(IDS_CONNECTION_DETAILS_VERSION, "Version");
OL_TEXT(IDS_CONNECTION_DETAILS_SYSTEM, "System");
OL_TEXT(IDS_CONNECTION_DETAILS_SCREEN, "Screen");
// 1920 and 1080 give "1920 × 1080". The sign is the multiplication sign, not the letter x.
OL_TEXT(IDS_CONNECTION_DETAILS_SCREEN_SIZE_P2, "%1 × %2");
OL_TEXT(IDS_CONNECTION_DETAILS_ENCRYPTION, "Encryption");
OL_TEXT(IDS_CONNECTION_DETAILS_RECEIVED, "Received");
OL_TEXT(IDS_CONNECTION_DETAILS_SENT, "Sent");
OL_TEXT(IDS_CONNECTION_DETAILS_UNKNOWN, "Unknown");

// The comment
OL_TEXT(IDS_SESSION_COMMENT_HEADING, "Comment on this session");
OL_TEXT(IDS_SESSION_COMMENT_PLACEHOLDER, "What was done, and what is left to do");
OL_TEXT(IDS_SESSION_COMMENT_DONE, "Done");

// Questions during a session
OL_TEXT(IDS_SAVE_RECORDING_TITLE, "Save the recording of this session?");
// Warns about the button below, whose effect is final.
OL_TEXT(IDS_SAVE_RECORDING_MESSAGE, "A recording that you discard cannot be brought back.");
OL_TEXT(IDS_SAVE_RECORDING_DISCARD, "Discard");
// Has the form of a Qt file dialog filter, which reads its pattern from the brackets: "xyz" gives
// "(*.xyz)". A translation may change the words before them, but not the pattern.
OL_TEXT(IDS_SAVE_RECORDING_FORMAT_P1, "Session recording (*.%1)");
// The sentence begins with %1, so an empty name would leave it without a subject.
OL_TEXT(IDS_CONFIRM_RECORDING_TITLE_P1, "%1 wants to record this session");
OL_TEXT(IDS_CONFIRM_RECORDING_MESSAGE, "The recording includes the shared screen, and any voice and video.");
OL_TEXT(IDS_CONTROL_REMOTE_APP_TITLE_P1, "Ask %1 for permission?");
OL_TEXT(IDS_CONTROL_REMOTE_APP_MESSAGE,
        "You can work Orvalink's own windows on the remote computer only if your partner allows it.");
OL_TEXT(IDS_CONTROL_REMOTE_APP_ASK, "Ask");
// Speaks of the same windows as the message of the question above, so the two should change
// together.
OL_TEXT(IDS_CONTROL_REMOTE_APP_DENIED_P1, "%1 has not allowed you to work Orvalink's own windows.");

} // namespace ol::L10nGlobal
