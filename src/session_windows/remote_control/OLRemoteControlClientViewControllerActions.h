#pragma once

#include "session_base/screen/OLClientSessionScalingMediator.h"
#include "view_models/dialogs/feedback/OLFeedbackType.h"

#include <QtGlobal>

namespace ol {

/// The commands of a remote screen, grouped by the menu that offers them.
class OLRemoteControlClientViewControllerActions {
public:
    virtual ~OLRemoteControlClientViewControllerActions() = default;

    virtual void actionsCAD() = 0;
    virtual void actionsSendSystemKeyCombinations() = 0;
    virtual void actionsDisableRemoteInput() = 0;
    virtual void actionsShowBlackScreen() = 0;
    virtual void actionsLockWorkstation() = 0;
    virtual void actionsLockWorkstation_SessionEnd() = 0;
    virtual void actionsRebootLogoff() = 0;
    virtual void actionsRebootReboot() = 0;
    virtual void actionsRebootRebootSafemode() = 0;
    virtual void actionsLeaveStickyNote() = 0;
    virtual void actionsSwitchSides() = 0;

    virtual void viewScalingOriginal() = 0;
    virtual void viewScalingScaled() = 0;
    virtual void viewQualityAuto() = 0;
    virtual void viewQualitySpeed() = 0;
    virtual void viewQualityQuality() = 0;
    virtual void viewQualityCustom() = 0;
    virtual void viewQualityEditCustom() = 0;
    virtual void viewMonitor(int number) = 0;
    virtual void viewScreenResolution(quint32 identifier) = 0;
    virtual void viewToggleSingleWindow() = 0;
    virtual void viewRemoveWallpaper() = 0;
    virtual void viewToggleRemoteCursor() = 0;
    virtual void viewRefresh() = 0;

    virtual void avChat() = 0;
    virtual void avAudioConference() = 0;
    virtual void avVideo() = 0;
    virtual void avWhiteboard() = 0;
    virtual void avToggleRemoteSound() = 0;

    virtual void fileTransfer() = 0;
    virtual void fileShare() = 0;

    virtual void extrasRecordStart() = 0;
    virtual void extrasRecordPause() = 0;
    virtual void extrasRecordStop() = 0;
    virtual void extrasRemotePrinting() = 0;
    virtual void extrasRemoteUpdate() = 0;
    virtual void extrasConnectionInfo() = 0;

    virtual void winUIEventStartmenu_Center() = 0;
    virtual void winUIEventAppsbar() = 0;
    virtual void winUIEventCharmbar() = 0;
    virtual void winUIEventSwitchapp() = 0;
    virtual void winUIEventSnap() = 0;
};

class OLRemoteControlClientViewControllerInvitationActions {
public:
    virtual ~OLRemoteControlClientViewControllerInvitationActions() = default;

    /// Has the user sign in if need be, then pick the contacts.
    virtual void extrasInviteToRemoteControl() = 0;
};

/// All that the toolbar's menus know of the content of their window.
class RemoteControlMenuTarget : public OLRemoteControlClientViewControllerActions,
                                public OLRemoteControlClientViewControllerInvitationActions {
public:
    /// Can be observed.
    virtual OLScalingMode scalingMode() const = 0;
    /// Brings the window of that type forward while it is open.
    virtual void openFeedbackWithType(OLFeedbackType type) = 0;
};

} // namespace ol
