#pragma once

#include "view_models/session_base/OLRemoteInputViewModels.h"
#include "view_models/session_base/OLRemoteScreenSessionMessageViewModel.h"
#include "view_models/session_base/OLRemoteScreenViewModel.h"
#include "view_models/session_base/OLSessionRecordingViewModel.h"
#include "view_models/session_base/OLSessionTitleViewModel.h"
#include "view_models/session_windows/remote_control/OLRemotePrintingClientViewModel.h"
#include "view_models/session_windows/remote_control/OLToolbarViewModelComposition.h"
#include "view_models/session_windows/remote_control/waiting_room/OLRCWaitingRoomViewModel.h"

namespace ol {

/// One remote screen of an outgoing remote-control connection: the source of all that its window shows.
class OLRemoteControlSessionRemoteScreenViewModel : public OLRemoteControlSessionWaitingRoomViewModel {
public:
    QString remoteScreenIdentifier;

    // The screen cannot be shown without these.
    OLRemoteCursorViewModelFactory remoteCursorViewModelFactory;
    OLRemoteScreenViewModelFactory remoteScreenViewModelFactory;
    OLRemoteScreenMouseViewModelFactory mouseViewModelFactory;
    OLRemoteScreenKeyboardViewModelFactory keyboardViewModelFactory;
    OLRemoteScreenSessionMessageViewModelFactory sessionMessageViewModelFactory;
    OLToolbarViewModelFactory toolbarViewModelFactory;
    OLSessionTitleViewModelFactory titleViewModelFactory;

    // These may be left empty.
    OLSessionRecordingViewModelFactory sessionRecordingViewModelFactory;
    OLRemotePrintingClientViewModelFactory remotePrintingClientViewModelFactory;
};

} // namespace ol
