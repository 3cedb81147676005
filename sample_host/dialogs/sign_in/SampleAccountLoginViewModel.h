#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/sign_in/OLAccountLoginViewModel.h"

#include <memory>

namespace ol::sample {

class SampleSSOBrowserViewModel;

/// An address for each way that a sign-in can take. Any other goes the way of `plain`.
namespace LoginAddress {
inline const QString plain = QStringLiteral("mara@example.com");
inline const QString twoFactor = QStringLiteral("two.factor@example.com");
inline const QString singleSignOn = QStringLiteral("mara@sso.example.com");
inline const QString untrustedDevice = QStringLiteral("new.device@example.com");
inline const QString notActivated = QStringLiteral("not.activated@example.com");
} // namespace LoginAddress

/// Whether the sample's user is signed in, and the way there. It starts signed out.
///
/// Any password of six characters or more is right, and so is any code that does not end in 0.
class SampleAccountLoginViewModel : public Object, public OLAccountLoginViewModel {
public:
    SampleAccountLoginViewModel();

    /// Skips the dialog, for a host that starts signed in.
    void signIn();
    void signOut();
    /// Can be observed.
    bool isSignedIn() const { return m_isSignedIn.get(); }

    void loginWithUglyWorkaroundFor2LoginDialogs(bool fromLoginDialog) override;
    void startTwoStepLogin() override;
    void continueTwoStepLogin() override;
    void cancelLogin() override;
    void respondToTFAChallengeWithSecurityCode(qint32 securityCode) override;
    void cancelTFAChallenge() override;
    void toggleKeepMeSignedIn() override;
    void useStandardLoginType() override;
    void useSSOLoginType() override;

private:
    QString address() const;
    /// Shows that the server is being asked, and has `answer` run on a later turn.
    void askServer(Callback<void()> answer);
    bool checkAddress(BuddyWindowState stateOnFailure);
    void checkPassword(BuddyWindowState stateOnFailure);
    void startSingleSignOn();
    void fail(BuddyWindowState state, OLAccountLoginError error, const QString& message);

    const std::shared_ptr<SampleSSOBrowserViewModel> m_singleSignOn;
    Observable<bool> m_isSignedIn;
};

} // namespace ol::sample
