#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_PLAYER_CONTROLS, "Playback");
OL_TEXT(IDS_PLAYER_PLAY, "Play");
OL_TEXT(IDS_PLAYER_PAUSE, "Pause");
OL_TEXT(IDS_PLAYER_STOP, "Stop");
OL_TEXT(IDS_PLAYER_REWIND, "Wind back");
OL_TEXT(IDS_PLAYER_FORWARD, "Wind forward");
OL_TEXT(IDS_PLAYER_VIDEOS, "Recorded videos");
OL_TEXT(IDS_PLAYER_VIDEO_PRESENTER, "Video of the presenter");
OL_TEXT(IDS_PLAYER_VIDEO_PARTICIPANT, "Video of a participant");

} // namespace ol::L10nGlobal
