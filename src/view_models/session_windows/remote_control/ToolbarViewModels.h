#pragma once

#include "foundation/Observable.h"
#include "view_models/session_windows/remote_control/CommandCompletion.h"

/// \file
/// The small view models behind the fixed items of a session's menus. An `...Enabled` flag says whether a command can
/// be chosen; a check mark follows the host's state, never the click.

namespace ol {

/// Whether the remote computer can black out its screen and block its own input, and if not, why.
enum class OLBlackScreenState { Available = 0, NotSupported = 1, NoServiceRunning = 3, AccessibilityNotSet = 4 };

class OLRemoteInteractionViewModel {
public:
    virtual ~OLRemoteInteractionViewModel() = default;

    /// These two switch over: on if off, off if on.
    virtual void sendDisableServerInput(CommandCompletion completion) = 0;
    virtual void sendShowBlackScreen(CommandCompletion completion) = 0;
    virtual void sendCtrlAltDelete(CommandCompletion completion) = 0;

    Observable<bool> ctrlAltDelEnabled;
    Observable<OLBlackScreenState> blackScreenState;
    Observable<bool> serverInputDisabled;
    Observable<bool> blackScreenShown;
    /// Whether system shortcuts go to the remote computer. Requested by its menu item.
    Observable<bool> sendsSystemKeyCombinations;
};

enum class OLAutoLockState { Off = 0, On = 1 };

class OLSessionInteractionViewModel {
public:
    virtual ~OLSessionInteractionViewModel() = default;

    virtual void sendRemoteLogOff(CommandCompletion completion) = 0;
    virtual void sendRemoteReboot(CommandCompletion completion) = 0;
    virtual void sendRemoteSafeReboot(CommandCompletion completion) = 0;
    virtual void sendLockWorkstation() = 0;
    /// Switches `autoLockOnSessionEndState` over.
    virtual void sendAutoLockWorkstation() = 0;

    Observable<bool> ctrlAltDeleteVisible;
    Observable<bool> lockComputerEnabled;
    Observable<OLAutoLockState> autoLockOnSessionEndState;
    Observable<bool> logOffEnabled;
    Observable<bool> rebootEnabled;
    Observable<bool> safeRebootEnabled;
};

class OLCommunicationViewModel {
public:
    virtual ~OLCommunicationViewModel() = default;

    virtual void changeDirection(CommandCompletion completion) = 0;
    virtual void askForRemoteControlAccess(CommandCompletion completion) = 0;
    virtual void toggleRemoteSound() = 0;

    Observable<bool> changeDirectionEnabled;
    Observable<bool> askForAccessVisible;
    Observable<bool> commentAfterSessionVisible;
    Observable<bool> inviteParticipantEnabled;
    Observable<bool> fileTransferEnabled;
    Observable<bool> fileShareLocalEnabled;
    Observable<bool> fileShareCloudEnabled;
    Observable<bool> widgetChatEnabled;
    Observable<bool> widgetAudioConferenceEnabled;
    Observable<bool> widgetVideoEnabled;
    Observable<bool> widgetWhiteboardEnabled;
    Observable<bool> remoteSoundEnabled;
    Observable<bool> remoteSoundOn;
};

class OLLeaveStickyNoteViewModel {
public:
    virtual ~OLLeaveStickyNoteViewModel() = default;

    virtual void leaveStickyNote() = 0;

    Observable<bool> leaveStickyNoteEnabled;
};

/// Brings a widget of the session's panel forward.
class OLToolbarWidgetActivationViewModel {
public:
    virtual ~OLToolbarWidgetActivationViewModel() = default;

    virtual void requestChat() = 0;
    virtual void requestAudioConference() = 0;
    virtual void requestVideo() = 0;
    virtual void requestWhiteboard() = 0;
    virtual void requestFileBox() = 0;
};

enum class OLQualityMode { Auto, Speed, Quality, Custom };

class OLQualityViewModel {
public:
    virtual ~OLQualityViewModel() = default;

    virtual void selectQualityAuto() = 0;
    virtual void selectQualitySpeed() = 0;
    virtual void selectQualityQuality() = 0;
    virtual void selectQualityCustom() = 0;
    virtual void toggleRemoveWallpaper(CommandCompletion completion) = 0;
    virtual void toggleRemoteCursor() = 0;

    Observable<OLQualityMode> qualityMode;
    Observable<bool> wallpaperRemoved;
    Observable<bool> remoteCursorShown;
};

class OLToolbarRemotePrintingViewModel {
public:
    virtual ~OLToolbarRemotePrintingViewModel() = default;

    virtual void toogleRemotePrinting() = 0;

    Observable<bool> remotePrintingEnabled;
    Observable<bool> remotePrintingActive;
};

class OLRemoteUpdateViewModel {
public:
    virtual ~OLRemoteUpdateViewModel() = default;

    virtual void sendRemoteUpdate() = 0;

    Observable<bool> remoteUpdateAvailable;
};

enum class OLScreenRecordingState { Stopped, Recording, Paused };

class OLToolbarSessionRecordingViewModel {
public:
    virtual ~OLToolbarSessionRecordingViewModel() = default;

    /// Starts, pauses or resumes.
    virtual void toggleScreenRecording(CommandCompletion completion) = 0;
    virtual void stopScreenRecording(CommandCompletion completion) = 0;

    Observable<bool> screenRecordingEnabled;
    Observable<OLScreenRecordingState> screenRecordingState;
};

/// Stands in for the edge gestures of a remote computer with a touch interface.
class OLWinUIControlEventsViewModel {
public:
    virtual ~OLWinUIControlEventsViewModel() = default;

    virtual void sendWinUIControlEventStart(CommandCompletion completion) = 0;
    virtual void sendWinUIControlEventAppCommandsBottom(CommandCompletion completion) = 0;
    virtual void sendWinUIControlEventCharms(CommandCompletion completion) = 0;
    virtual void sendWinUIControlEventSwitchApps(CommandCompletion completion) = 0;
    virtual void sendWinUIControlEventSnap(CommandCompletion completion) = 0;

    Observable<bool> winUIControlEventsEnabled;
};

} // namespace ol
