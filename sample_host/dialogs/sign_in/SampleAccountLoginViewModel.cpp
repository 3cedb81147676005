/*
 * Plays the account server for the sign-in dialog, as a state machine on loginWindowState.
 * Requests pass through askServer(), which shows LoggingIn and later runs the checks. The
 * normalized address picks the path: single sign-on, a second factor, an error or plain success.
 * Paths that succeed end in signIn(), while rejected input goes through fail(), which returns the
 * dialog to a given state and tells the delegate.
 */
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"

#include "sample_host/dialogs/sign_in/SampleSSOBrowserViewModel.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

using State = BuddyWindowState;

constexpr int ShortestPassword = 6;

} // namespace

SampleAccountLoginViewModel::SampleAccountLoginViewModel()
    : m_singleSignOn(make<SampleSSOBrowserViewModel>())
{
    // The dialog and this class share one browser view model, so the address that start()
    // publishes reaches the dialog.
    ssoBrowserViewModel = m_singleSignOn;
    accountName.set(LoginAddress::plain);
    keepSignedIn.set(true);
}

void SampleAccountLoginViewModel::signIn()
{
    // The password is dropped and m_isSignedIn set before the state changes, so an observer of
    // LoggedIn already finds isSignedIn() true. signOut() goes in reverse and leaves LoggedIn
    // first.
    password.set(std::nullopt);
    m_isSignedIn.set(true);
    loginWindowState.set(State::LoggedIn);
}

void SampleAccountLoginViewModel::signOut()
{
    loginWindowState.set(State::Login);
    m_isSignedIn.set(false);
}

void SampleAccountLoginViewModel::loginWithUglyWorkaroundFor2LoginDialogs(bool)
{
    askServer([this] {
        // Single sign-on is tested first because it needs no password here.
        if (address() == LoginAddress::singleSignOn)
            startSingleSignOn();
        else if (checkAddress(State::Login))
            checkPassword(State::Login);
    });
}

void SampleAccountLoginViewModel::startTwoStepLogin()
{
    // The state is captured before askServer() replaces it with LoggingIn. A bad address can then
    // return the user to the step they came from, such as TwoStepEmail.
    askServer([this, before = loginWindowState.get()] {
        if (address() == LoginAddress::singleSignOn)
            startSingleSignOn();
        else if (checkAddress(before))
            loginWindowState.set(State::TwoStepPassword);
    });
}

void SampleAccountLoginViewModel::continueTwoStepLogin()
{
    askServer([this] { checkPassword(State::TwoStepPassword); });
}

void SampleAccountLoginViewModel::cancelLogin()
{
    // Leaving LoggingIn also makes askServer() drop an answer that is still on its way.
    loginWindowState.set(State::Login);
}

void SampleAccountLoginViewModel::respondToTFAChallengeWithSecurityCode(qint32 securityCode)
{
    askServer([this, securityCode] {
        // For example, 123456 leaves 6 and signs in, while 123450 leaves 0 and fails.
        if (securityCode % 10 != 0)
            signIn();
        else
            fail(State::TwoFactor, OLAccountLoginError::Internal,
                 u"That code is not right. In this sample, any code that does not end in 0 will do."_outside);
    });
}

void SampleAccountLoginViewModel::cancelTFAChallenge()
{
    cancelLogin();
}

void SampleAccountLoginViewModel::toggleKeepMeSignedIn()
{
    keepSignedIn.set(!keepSignedIn.get());
}

void SampleAccountLoginViewModel::useStandardLoginType()
{
    // Only the sample's own address is swapped; one that the user typed is kept. useSSOLoginType()
    // does the same the other way round.
    if (address() == LoginAddress::singleSignOn)
        accountName.set(LoginAddress::plain);
    loginWindowState.set(State::Login);
}

void SampleAccountLoginViewModel::useSSOLoginType()
{
    if (address() == LoginAddress::plain)
        accountName.set(LoginAddress::singleSignOn);
    loginWindowState.set(State::TwoStepEmail);
}

QString SampleAccountLoginViewModel::address() const
{
    // Surrounding spaces and capitals do not matter when comparing with LoginAddress, whose
    // entries are in lower case. The text in accountName stays as typed.
    return accountName.get().trimmed().toLower();
}

void SampleAccountLoginViewModel::askServer(Callback<void()> answer)
{
    loginWindowState.set(State::LoggingIn);
    respond(this, [this, answer] {
        // The user may have cancelled in the meantime, and a late answer must not pull the dialog
        // out of the state it is in now.
        if (loginWindowState.get() == State::LoggingIn)
            answer();
    });
}

bool SampleAccountLoginViewModel::checkAddress(State stateOnFailure)
{
    // Any text with an @ passes, so an unlisted address goes on to the password check.
    if (address().contains(u'@'))
        return true;
    fail(stateOnFailure, OLAccountLoginError::Internal,
         u"There is no account with this address. Try %1, %2 or %3."_s.arg(LoginAddress::plain, LoginAddress::twoFactor,
                                                                           LoginAddress::singleSignOn));
    return false;
}

void SampleAccountLoginViewModel::checkPassword(State stateOnFailure)
{
    // A password that was never set counts as empty. "oops" has four characters and fails.
    const bool isRight = password.get().value_or(QString()).size() >= ShortestPassword;
    // It is cleared whatever the result, so another try needs it typed again.
    password.set(std::nullopt);

    // The length comes first, so the special addresses show their own outcome only with an
    // accepted password.
    if (!isRight) {
        fail(stateOnFailure, OLAccountLoginError::Internal,
             u"The address or the password is not right. In this sample, any six characters will do."_outside);
    } else if (address() == LoginAddress::untrustedDevice) {
        fail(
            stateOnFailure, OLAccountLoginError::TrustedDeviceMessage,
            u"You have not signed in on this computer before. Open the link that we sent you, then sign in again."_outside);
    } else if (address() == LoginAddress::notActivated) {
        fail(stateOnFailure, OLAccountLoginError::ActivationExpired,
             u"This account was never activated, and the link in its activation e-mail has run out."_outside);
    } else if (address() == LoginAddress::twoFactor) {
        loginWindowState.set(State::TwoFactor);
    } else {
        signIn();
    }
}

void SampleAccountLoginViewModel::startSingleSignOn()
{
    // The outcome arrives later, once the user has answered or cancelled, so the state set after
    // this call does not overwrite it. Refusing leads back to the e-mail step.
    m_singleSignOn->start(address(), weakCallback(this, [this](bool signedIn) {
                              if (signedIn)
                                  signIn();
                              else
                                  loginWindowState.set(State::TwoStepEmail);
                          }));
    loginWindowState.set(State::SingleSignOn);
}

void SampleAccountLoginViewModel::fail(State state, OLAccountLoginError error, const QString& message)
{
    // The state changes even if the delegate is gone; only the message is lost then.
    loginWindowState.set(state);
    if (const auto listener = delegate.lock())
        listener->handleAccountLoginError(error, message);
}

} // namespace ol::sample
