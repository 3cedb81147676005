#pragma once

#include "foundation/Observable.h"
#include "view_models/dialogs/sign_in/BuddyWindowState.h"
#include "view_models/dialogs/sign_in/OLSSOBrowserViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

enum class OLAccountLoginError { Internal = 0, TrustedDeviceMessage = 1, ActivationExpired = 2 };

class OLAccountLoginDelegate {
public:
    virtual ~OLAccountLoginDelegate() = default;

    /// May not return until the user has read the message.
    virtual void handleAccountLoginError(OLAccountLoginError error, const QString& message) = 0;
};

/// Signs the user in to an account. The user interface shows whatever `loginWindowState` says.
class OLAccountLoginViewModel {
public:
    virtual ~OLAccountLoginViewModel() = default;

    /// Signs in with `accountName` and `password`. The flag is true when the sign-in dialog asks, so that a host which
    /// has a second place to sign in can tell the two apart.
    virtual void loginWithUglyWorkaroundFor2LoginDialogs(bool fromLoginDialog) = 0;
    /// Finds out from `accountName` whether a password or single sign-on comes next.
    virtual void startTwoStepLogin() = 0;
    /// Goes on with `password`.
    virtual void continueTwoStepLogin() = 0;
    virtual void cancelLogin() = 0;

    /// The code is a number: "012345" arrives as 12345.
    virtual void respondToTFAChallengeWithSecurityCode(qint32 securityCode) = 0;
    virtual void cancelTFAChallenge() = 0;

    virtual void toggleKeepMeSignedIn() = 0;
    virtual void useStandardLoginType() = 0;
    virtual void useSSOLoginType() = 0;

    Observable<BuddyWindowState> loginWindowState{BuddyWindowState::Login};
    Observable<QString> accountName;
    /// Written just before it is needed. Never log it.
    Observable<std::optional<QString>> password;
    Observable<bool> keepSignedIn;

    /// Must be there by the time that the state is `SingleSignOn`.
    std::shared_ptr<OLSSOBrowserViewModel> ssoBrowserViewModel;
    std::weak_ptr<OLAccountLoginDelegate> delegate;
};

} // namespace ol
