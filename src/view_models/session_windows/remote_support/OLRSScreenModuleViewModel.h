#pragma once

#include "foundation/Error.h"
#include "view_models/session_windows/remote_control/OLRemoteControlRemoteScreenListViewModel.h"

#include <memory>

namespace ol {

/// The support window. There is none once that has closed, or for a screen that is shared on its own.
class OLRSScreenModuleDelegate {
public:
    virtual ~OLRSScreenModuleDelegate() = default;

    virtual void displayError(const Error& error) = 0;
    /// Goes to the remote-control tab.
    virtual void remoteControlTriggered() = 0;
    /// Shows that tab's web page in place of the screen.
    virtual void switchToWebView() = 0;
};

/// What runs the remote control, with or without a support window.
class OLRSScreenModuleStandaloneDelegate {
public:
    virtual ~OLRSScreenModuleStandaloneDelegate() = default;

    /// `startupRCFactory` can now list the partner's screens.
    virtual void remoteControlStarted() = 0;
};

/// The part of a support session that shows the partner's screen.
class OLRSScreenModuleViewModel {
public:
    virtual ~OLRSScreenModuleViewModel() = default;

    /// Answer on a later turn: the first call can come before there is a standalone delegate.
    /// It comes again each time that the user returns to the running screen.
    virtual void triggerRemoteControlSession() = 0;
    /// The same, for a screen that an application on the partner's side shares.
    virtual void triggerSDKSession() = 0;
    /// The support window no longer shows the screen. Also comes just before `remoteScreenDidPopout`.
    virtual void remoteScreenDidClose() = 0;
    /// The screen has a window of its own. Its list has been released, so only that window can leave the session.
    virtual void remoteScreenDidPopout() = 0;

    void setStandaloneDelegate(std::weak_ptr<OLRSScreenModuleStandaloneDelegate> newDelegate)
    {
        standaloneDelegate = std::move(newDelegate);
    }

    /// Whether the support window opens on the remote-control tab, and starts remote control.
    bool showRemoteControlDirectly = false;
    /// Empty where the support window cannot start remote control itself.
    OLRemoteControlRemoteScreenListViewModelFactory startupRCFactory;

    std::weak_ptr<OLRSScreenModuleDelegate> delegate;
    std::weak_ptr<OLRSScreenModuleStandaloneDelegate> standaloneDelegate;
};

} // namespace ol
