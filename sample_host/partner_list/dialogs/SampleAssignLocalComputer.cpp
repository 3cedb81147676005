/*
 * Plays the part of assigning this computer to an account, with a sign-in of its own if no account
 * is signed in. A request stores its callback and then either goes straight to assignTo() or
 * starts the sign-in, whose state changes arrive in signInDidAdvance(). That leads to a challenge,
 * a browser login or assignTo(). Success and a sign-in error both answer the stored callback, so
 * there is room for one request at a time.
 */
#include "sample_host/partner_list/dialogs/SampleAssignLocalComputer.h"

#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

/// Keeps a request waiting while a sign-in of its own runs. It is that sign-in's delegate unless the dialog takes over.
class SampleAssignLocalComputer : public Object,
                                  public OLPartnerListAssignLocalComputerDataSource,
                                  public OLAccountLoginDelegate {
public:
    SampleAssignLocalComputer(const QString& reason, AssignLocalOptions options)
        : m_options(std::move(options))
    {
        accountLoginViewModel = make<SampleAccountLoginViewModel>();
        message.set(reason);
        signedInAccountName.set(m_options.signedInAccountName());
        observeChanges(this, accountLoginViewModel->loginWindowState, &SampleAssignLocalComputer::signInDidAdvance);
    }

    void requestAssignComputer(Callback<void(const std::optional<Error>&)> callback) override
    {
        // Stored before anything starts, because both ways to an answer take the callback from
        // here.
        m_answer = std::move(callback);
        isBusy.set(true);
        if (signedInAccountName().isEmpty())
            accountLoginViewModel->loginWithUglyWorkaroundFor2LoginDialogs(false);
        else
            respond(this, [this] { assignTo(signedInAccountName()); });
    }

    void useOtherAccount() override
    {
        // Emptying the signed-in name is what sends the next request down the sign-in branch.
        accountLoginViewModel->accountName.set({});
        signedInAccountName.set({});
    }

    void acceptTFAChallenge(int code) override { accountLoginViewModel->respondToTFAChallengeWithSecurityCode(code); }
    void abortTFAChallenge() override { accountLoginViewModel->cancelTFAChallenge(); }

private:
    // Not done in the constructor, since a weak pointer to this object needs shared ownership to
    // be in place.
    void didConstruct() override { accountLoginViewModel->delegate = weakFrom(this); }

    void handleAccountLoginError(OLAccountLoginError, const QString& text) override
    {
        m_answer.take()(Error{u"This computer was not assigned"_outside, text});
    }

    void signInDidAdvance(BuddyWindowState state)
    {
        // Busy only while the sign-in itself is working. In the TwoFactor state this turns false,
        // so the user can enter the code.
        isBusy.set(state == BuddyWindowState::LoggingIn);
        if (state == BuddyWindowState::TwoFactor)
            tfaChallengeStartedCallback();
        else if (state == BuddyWindowState::SingleSignOn)
            showSSOLoginCallback(accountLoginViewModel->ssoBrowserViewModel);
        else if (state == BuddyWindowState::LoggedIn)
            assignTo(accountLoginViewModel->accountName());
    }

    void assignTo(const QString& accountName)
    {
        isBusy.set(false);
        // The owner hears of the account before the dialog gets its answer, so whatever the answer
        // sets off finds the assignment already reported.
        m_options.didAssign(accountName);
        m_answer.take()(std::nullopt);
    }

    const AssignLocalOptions m_options;
    Callback<void(const std::optional<Error>&)> m_answer;
};

} // namespace

OLPartnerListAssignLocalComputerDataSourceFactory assignLocalComputerDataSourceFactory(AssignLocalOptions options)
{
    return {[options = std::move(options)](const QString& message, bool) {
        return make<SampleAssignLocalComputer>(message, options);
    }};
}

} // namespace ol::sample
