#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_OSPERMISSION_TITLE, "System permissions");
OL_TEXT(IDS_OSPERMISSION_CHECKING, "Checking with your system…");
OL_TEXT(IDS_OSPERMISSION_SOME_MISSING, "Your system needs your consent before these features can work.");
OL_TEXT(IDS_OSPERMISSION_ALL_GRANTED, "Everything is allowed. You can change that in your system’s settings.");
OL_TEXT(IDS_OSPERMISSION_CHECK_AT_STARTUP, "Remind me at start-up");
OL_TEXT(IDS_OSPERMISSION_GRANTED, "Allowed");
OL_TEXT(IDS_OSPERMISSION_DENIED, "Turned off in your system’s settings.");
OL_TEXT(IDS_OSPERMISSION_OPEN_SETTINGS, "Open settings");
OL_TEXT(IDS_OSPERMISSION_NO_SETTINGS, "The settings could not be opened. Look for Privacy in your system’s settings.");
OL_TEXT(IDS_OSPERMISSION_ACTION_FOR_P2, "%1: %2");

OL_TEXT(IDS_OSPERMISSION_SCREEN, "Screen recording");
OL_TEXT(IDS_OSPERMISSION_SCREEN_PURPOSE, "Lets a partner see your screen.");
OL_TEXT(IDS_OSPERMISSION_INPUT, "Mouse and keyboard");
OL_TEXT(IDS_OSPERMISSION_INPUT_PURPOSE, "Lets a partner click and type for you.");
OL_TEXT(IDS_OSPERMISSION_FILES, "Files and folders");
OL_TEXT(IDS_OSPERMISSION_FILES_PURPOSE, "Lets you exchange files with a partner.");
OL_TEXT(IDS_OSPERMISSION_MICROPHONE, "Microphone");
OL_TEXT(IDS_OSPERMISSION_MICROPHONE_PURPOSE, "Lets others hear you in a call.");
OL_TEXT(IDS_OSPERMISSION_CAMERA, "Camera");
OL_TEXT(IDS_OSPERMISSION_CAMERA_PURPOSE, "Lets others see you in a call.");
OL_TEXT(IDS_OSPERMISSION_OTHER, "Other access");
OL_TEXT(IDS_OSPERMISSION_OTHER_PURPOSE, "Some features need it.");

OL_TEXT(IDS_OSPERMISSION_SESSION_TITLE, "A permission is missing");
OL_TEXT(IDS_OSPERMISSION_SESSION_MESSAGE_P1,
        "Your partner needs the permission “%1”, which your system has not given yet.");
OL_TEXT(IDS_OSPERMISSION_SESSION_REVIEW, "Review permissions");

} // namespace ol::L10nGlobal
