/*
 * Builds the account page's view models around one question, whether the global account state is
 * signed in. A change of that state flows into the user's name, indicator, picture and
 * notification count. Signing out goes the other way, to the login view model, and the page
 * changes only once the global state does.
 */
#include "sample_host/main_window_pages/account/SampleAccountPage.h"

#include "foundation/Object.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/detail/SampleItemDetails.h"
#include "sample_host/partner_list/notifications/SampleNotificationCenterViewModel.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"

namespace ol::sample {
namespace {

using Login = std::shared_ptr<SampleAccountLoginViewModel>;

// Sent to the page as the identifier of the signed-in user's picture. While nobody is signed in, 0
// is sent instead.
constexpr quint64 ownAccountId = 7001;

class AccountDetail final : public Object, public OLMainWindowAccountDetailViewModel {
public:
    AccountDetail(Login login, Reader<bool> isLoggedIn)
        : m_login(std::move(login))
        , m_isLoggedIn(std::move(isLoggedIn))
    {
    }

    void loadInitialAccountPicture() override
    {
        // The page is held weakly, so nothing happens while there is none. The choice of
        // identifier relies on `loggedIn` being up to date.
        if (const auto page = delegate.lock())
            page->updateAccountPictureWithAccountId(loggedIn() ? ownAccountId : 0, std::nullopt);
    }

    void signOut() override
    {
        respond(this, [this] { m_login->signOut(); });
    }

private:
    void didConstruct() override
    {
        observe(this, m_isLoggedIn, [this](bool isSignedIn) {
            buddyAccountString.set(isSignedIn ? outsideText(SampleAccount::userName) : QString());
            indicatorType.set(isSignedIn ? OLPLItemIndicatorType::Online : OLPLItemIndicatorType::None);
            // This must be set before the picture is loaded, which reads it. In the other order,
            // signing in would ask for the picture of account 0.
            loggedIn.set(isSignedIn);
            loadInitialAccountPicture();
        });
    }

    const Login m_login;
    const Reader<bool> m_isLoggedIn;
};

/// The account's notifications, which count only while the user is signed in.
std::shared_ptr<OLPLNotificationCenterViewModel> notifications(const std::shared_ptr<SampleAccount>& account,
                                                               const Reader<bool>& isLoggedIn)
{
    struct Notifications : Object, OLPLNotificationCenterViewModel {};

    // The four request view models are shared with the source, and only the count is kept apart.
    // With three notifications, the count is 3 while signed in and 0 after signing out, though the
    // source still has its three.
    const auto source = make<SampleNotificationCenterViewModel>(account);
    auto shown = make<Notifications>();
    shown->serviceCaseViewModel = source->serviceCaseViewModel;
    shown->contactRequestViewModel = source->contactRequestViewModel;
    shown->sharedGroupRequestViewModel = source->sharedGroupRequestViewModel;
    shown->contactSuggestionViewModel = source->contactSuggestionViewModel;
    // The reader holds the source by shared pointer, as the count is still read from it after this
    // function returns. The receiver gets a raw pointer to `shown`, because an observation that
    // belongs to an object should not also own it.
    observe(
        shown.get(), [source, isLoggedIn] { return isLoggedIn() ? source->notificationCount() : 0U; },
        [shown = shown.get()](uint count) { shown->notificationCount.set(count); });
    return shown;
}

} // namespace

OLMainWindowAccountViewModelComposition
accountViewModelComposition(const std::shared_ptr<SampleAccount>& account, const Login& login,
                            std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountState)
{
    // This captures its own copy of the pointer. The view models can go on reading the state, and
    // moving the parameter into the result below does not affect them.
    const auto isLoggedIn = [globalAccountState] {
        return globalAccountState->accountState() == OLGlobalAccountState::SignedIn;
    };
    return {.accountDetailViewModel = make<AccountDetail>(login, isLoggedIn),
            .plNotificationCenterViewModel = notifications(account, isLoggedIn),
            .globalAccountStateViewModel = std::move(globalAccountState),
            .plPopoverViewModelFactory = popoverViewModelFactory(account)};
}

} // namespace ol::sample
