#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_RS_WINDOW_TITLE, "Remote support");
OL_TEXT(IDS_RS_TABS, "Support pages");
OL_TEXT(IDS_RS_MICROPHONE, "Turn the microphone on or off");
OL_TEXT(IDS_RS_VOICE_PREFERENCES, "Voice preferences");
OL_TEXT(IDS_RS_POP_OUT, "Open in its own window");
OL_TEXT(IDS_RS_END_REMOTE_CONTROL, "End remote control");

OL_TEXT(IDS_AUDIO_LABEL_ON, "Microphone on");
OL_TEXT(IDS_AUDIO_LABEL_MUTED, "Muted");
OL_TEXT(IDS_AUDIO_LABEL_UNAVAILABLE, "No microphone");

} // namespace ol::L10nGlobal
