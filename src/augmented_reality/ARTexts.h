#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

// Commands
OL_TEXT(IDS_AR_FLASHLIGHT_OFF, "Turn flashlight off");
OL_TEXT(IDS_AR_FLASHLIGHT_ON, "Turn flashlight on");
OL_TEXT(IDS_AR_RECORD_START, "Start recording");
OL_TEXT(IDS_AR_RECORD_STOP, "Stop recording");
OL_TEXT(IDS_AR_SCREENSHARE_START, "Share part of your screen");
OL_TEXT(IDS_AR_SCREENSHARE_STOP, "Stop sharing");
OL_TEXT(IDS_AR_TOOLBAR_COMMENT, "Comment");
OL_TEXT(IDS_AR_TOOLBAR_LEAVE, "Leave session");
OL_TEXT(IDS_AR_TOOLBAR_MICROPHONE_TURN_OFF, "Turn microphone off");
OL_TEXT(IDS_AR_TOOLBAR_MICROPHONE_TURN_ON, "Turn microphone on");
OL_TEXT(IDS_AR_TOOLBAR_MICROPHONE_UNAVAILABLE, "Microphone not available");
OL_TEXT(IDS_AR_TOOLBAR_REMOVE_ALL_MARKERS, "Remove all markers");
OL_TEXT(IDS_AR_TOOLBAR_REMOVE_LAST_MARKER, "Remove last marker");
OL_TEXT(IDS_AR_TOOLBAR_SCREENSHOT, "Take screenshot");
OL_TEXT(IDS_AR_TOOLBAR_SEND_FILE, "Send file");
OL_TEXT(IDS_AR_TOOLBAR_VOIP_PREFERENCES, "Voice preferences");
OL_TEXT(IDS_AR_TRANSLATE_CANCEL, "Cancel translation");
OL_TEXT(IDS_AR_TRANSLATE_START, "Translate what you say");
OL_TEXT(IDS_AR_ZOOM_IN, "Zoom in");
OL_TEXT(IDS_AR_ZOOM_OUT, "Zoom out");
OL_TEXT(IDS_RS_AR_STREAM_PAUSE, "Pause video");
OL_TEXT(IDS_RS_AR_STREAM_RESUME, "Resume video");

// Over the picture
OL_TEXT(IDS_AR_CAMERA_PICTURE, "The customer's camera");
OL_TEXT(IDS_AR_MARKER_TEXT_PLACEHOLDER, "Type a text for this marker, then press Return");
OL_TEXT(IDS_AR_TRANSLATE_LISTENING, "Say your message");
OL_TEXT(IDS_AR_TRANSLATE_LOADING, "Translating…");
OL_TEXT(IDS_AR_TRANSLATE_SENT, "Translation sent");
OL_TEXT(IDS_AR_VIDEO_STREAM_STOPPED, "The video has stopped. It goes on when the customer returns to the app.");

// The other windows
OL_TEXT(IDS_AR_SCREENSHARE_FRAME, "Shared part of your screen");
OL_TEXT(IDS_AR_SCREENSHARE_FRAME_HELP, "Drag to move. The arrow keys move it too, and resize it with Shift.");
OL_TEXT(IDS_AR_SCREENSHOT_PANEL_TITLE, "Save screenshot");
OL_TEXT(IDS_AR_TEXT_RECOGNITION_TITLE, "Recognised text");
OL_TEXT(IDS_SESSION_REPORTING_FOLDER_PANEL_TITLE, "Folder for the session report");
OL_TEXT(IDS_SESSION_REPORTING_SAVING_DIALOG_TITLE, "Save the session report in another folder?");
OL_TEXT(IDS_SESSION_REPORTING_SAVING_DEFAULT_DIR_PATH, "Unless you choose one, the report is saved in %1.");

// Failures
OL_TEXT(IDS_AR_ERROR_GENERAL, "That did not work. Please try again.");
OL_TEXT(IDS_AR_REMOTE_DOESNT_SUPPORT_RECEIVING_FILES_TITLE, "Files cannot be sent");
OL_TEXT(IDS_AR_REMOTE_DOESNT_SUPPORT_RECEIVING_FILES,
        "The customer's app cannot receive files. Ask them to update it.");
OL_TEXT(IDS_AR_SCREENSHOT_NOT_SAVED_TITLE, "The screenshot was not saved");
OL_TEXT(IDS_AR_SCREENSHOT_NOT_ENCODED, "It could not be converted to this format. Try another one.");
OL_TEXT(IDS_AR_SCREENSHOT_NOT_WRITTEN_P2, "%1 could not be written: %2. Try another folder.");
OL_TEXT(IDS_AR_TRANSLATE_ERROR_PERMISSION,
        "Translation needs your permission to recognise speech. You can give it in the system settings.");
OL_TEXT(IDS_AR_TRANSLATE_ERROR_UNKNOWN, "Your message could not be translated. Please try again.");
OL_TEXT(IDS_AR_TRANSLATE_OPEN_SYSTEM_PREFERENCES, "Open system settings");
OL_TEXT(IDS_SESSIONREC_ERROR_START, "The recording could not be started. Please try again.");
OL_TEXT(IDS_SESSIONREC_ERROR_STOP, "The recording could not be finished, and may be incomplete.");
OL_TEXT(IDS_SR_SESSIONRECORDER_REMOTE_DOESNT_SUPPORT,
        "The customer's app does not support recording. Ask them to update it.");
OL_TEXT(IDS_VANTOR_SCREEN_SHARING_MULTIPLE_SESSIONS_NOT_SUPPORTED,
        "You cannot share your screen while several sessions are open. Close the others first.");
OL_TEXT(IDS_VANTOR_SCREEN_SHARING_REMOTE_DOESNT_SUPPORT,
        "The customer's app cannot show your screen. Ask them to update it.");
OL_TEXT(IDS_VANTOR_VIDEO_RECORDING_CLIENT_ACCESS_DENIED_TITLE, "Recording declined");
OL_TEXT(IDS_VANTOR_VIDEO_RECORDING_CLIENT_ACCESS_DENIED, "The customer has not agreed to a recording of this session.");
OL_TEXT(IDS_VANTOR_VIDEO_RECORDING_MORE_THAN_ONE_SESSION,
        "You cannot record while several sessions are open. Close the others first.");
OL_TEXT(IDS_VANTOR_VIDEO_RECORDING_NO_DISK_SPACE,
        "The recording has stopped because the disk is full. Free some space, then start it again.");

} // namespace ol::L10nGlobal
