#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>

namespace ol {

// Each reply comes once. A question that is dismissed, runs out, is asked anew or is open when its session is
// released is answered with no.

class OLChangeDirectionConnectorDelegate {
public:
    virtual ~OLChangeDirectionConnectorDelegate() = default;

    /// The partner wants to see this computer's screen. No seconds, no countdown.
    virtual void confirmChangeDirectionWithDisplayName(const QString& displayName, int timerSeconds,
                                                       Callback<void(bool allowed)> replyCallback) = 0;
    virtual void changeDirectionDenied() = 0;
    virtual void changeDirectionRestricted() = 0;
};

/// Lets the two sides of a session swap who shows a screen.
class OLChangeDirectionConnectorViewModel {
public:
    virtual ~OLChangeDirectionConnectorViewModel() = default;

    std::weak_ptr<OLChangeDirectionConnectorDelegate> delegate;
};

struct OLChangeDirectionConnectorViewModelFactory {
    Callback<std::shared_ptr<OLChangeDirectionConnectorViewModel>()> newChangeDirectionConnectorViewModel;
};

class OLClientAccessControlsConnectorDelegate {
public:
    virtual ~OLClientAccessControlsConnectorDelegate() = default;

    virtual void waitForViewDesktopConfirmation() = 0;
    /// Ends the wait.
    virtual void confirmViewDesktopReplyWithDidConfirm(bool didConfirm) = 0;
    /// The partner's version knows no access controls.
    virtual void noAccessControls() = 0;
    /// The partner's version cannot be asked before its screen is shown.
    virtual void confirmLegacyViewDesktopWithReplyCallback(Callback<void(bool continues)> replyCallback) = 0;
};

/// Gets the partner's consent for what an outgoing session does.
class OLClientAccessControlsConnectorViewModel {
public:
    virtual ~OLClientAccessControlsConnectorViewModel() = default;

    std::weak_ptr<OLClientAccessControlsConnectorDelegate> delegate;
};

struct OLClientAccessControlsConnectorViewModelFactory {
    Callback<std::shared_ptr<OLClientAccessControlsConnectorViewModel>()> newClientAccessControlsConnectorViewModel;
};

} // namespace ol
