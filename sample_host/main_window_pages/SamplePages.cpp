/*
 * Holds the view models behind the main window's pages and builds the factories that make those
 * pages. The view models are shared: a page gets the same object as its neighbours, so a change
 * made on one shows on the others. Connectivity and login are the two sources of state.
 * accountState reduces them to one value, and the observer set up in didConstruct passes it on to
 * the parts that depend on it. A connection made by the dialer ends in didConnect.
 */
#include "sample_host/main_window_pages/SamplePages.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/OLIDFormatter.h"
#include "main_window_pages/account/OLMainWindowAccountViewControllerFactory.h"
#include "main_window_pages/chat/OLMainWindowChatViewControllerFactory.h"
#include "main_window_pages/meeting/OLMainWindowMeetingViewControllerFactory.h"
#include "main_window_pages/onboarding/OLMainWindowOnboardingViewControllerFactory.h"
#include "main_window_pages/partners/OLMainWindowCCDetailViewControllerFactory.h"
#include "main_window_pages/remote_access/OLMainWindowRemoteAccessViewControllerFactory.h"
#include "main_window_pages/remote_control/OLMainWindowRemoteControlViewControllerFactory.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "main_window_pages/vantor/OLMainWindowVantorViewControllerFactory.h"
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"
#include "sample_host/main_window_pages/remote_access/SampleRemoteAccess.h"
#include "sample_host/main_window_pages/remote_control/SampleUnattendedAccess.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"

namespace ol::sample {

namespace {

/// For a factory that gives every caller the same view model.
template <typename ViewModel>
auto always(std::shared_ptr<ViewModel> viewModel)
{
    return [viewModel] { return viewModel; };
}

// The parameter's type depends on Factory, so Factory has to be named in the call. In return,
// callers can write the inputs as a braced list without naming their type.
template <typename Factory>
std::shared_ptr<Factory> pageFactory(typename Factory::Inputs inputs)
{
    return std::make_shared<Factory>(std::move(inputs));
}

} // namespace

// The account has to exist before the dialer and the dialer before the remote access. Members are
// initialised in the order the class declares them, not in the order written here, so the
// declarations have to keep to that order. Remote access uses the dialer of the other pages, not
// one of its own.
SamplePages::SamplePages(std::shared_ptr<SampleSettings> settings)
    : incoming(make<SampleRCIncomingViewModel>(std::move(settings)))
    , unattendedAccess(make<SampleUnattendedAccess>())
    , dialer(make<SampleDialer>(account))
    , remoteAccess(make<SampleRemoteAccess>(account, dialer))
{
}

void SamplePages::didConstruct()
{
    // The sample begins signed in. Signing in before the observer is set up spares the pages a
    // first moment without an account.
    login->signIn();
    dialer->didConnect.listen(this, &SamplePages::didConnect);

    // Follows the state that accountState works out from connectivity and login. Being online and
    // being logged in are passed on separately: after signing out with a connection, the dialer
    // stays online and incoming connections stay enabled, while the account name is emptied and
    // the partner list goes.
    observe(this, &SamplePages::accountState, [this](OLGlobalAccountState state) {
        const bool isOnline = status->connectivity() == Connectivity::Online;
        // The functions that whileLoggedIn hands out read this value, so this is how a sign-out or
        // a lost connection reaches the chat and partner pages.
        globalAccountState->accountState.set(state);
        incoming->rcIncomingConnectionControlsEnabled.set(isOnline);
        unattendedAccess->signedInAccountName.set(isLoggedIn() ? SampleAccount::userName : QString());
        meetings->isOnline.set(isOnline);
        dialer->isOnline.set(isOnline);
        dialer->hasPartnerList.set(isLoggedIn());
    });
}

OLMainWindowStatusViewModelFactory SamplePages::statusViewModelFactory() const
{
    return {always(status)};
}

// Used for both the remote control page and the Vantor page, which therefore share the incoming
// side, the dialer and the unattended access.
OLMainWindowRemoteControlViewModelComposition SamplePages::rcViewModelComposition() const
{
    return {
        .rcIncomingViewModelFactory = {always(incoming)},
        .rcOutgoingViewModelFactory = dialer->outgoingViewModelFactory(),
        .mruRemoteControlViewModelFactory = dialer->recentPartnersViewModelFactory(),
        .unattendedAccessViewModelFactory = {always(unattendedAccess)},
        .propertiesViewModelFactory = propertiesViewModelFactory(account),
    };
}

// Takes the same incoming and unattended access objects as rcViewModelComposition, so an option
// that is changed on one page is changed on the other as well.
OLMainWindowRemoteAccessViewModelComposition SamplePages::raViewModelComposition() const
{
    return {
        .rcIncomingViewModelFactory = {always(incoming)},
        .unattendedAccessViewModelFactory = {always(unattendedAccess)},
        .raOutgoingViewModelFactory = {always(remoteAccess)},
        .plSelectViewModelFactory = selectViewModelFactory(account),
        .plPropertiesViewModelFactory = propertiesViewModelFactory(account),
    };
}

OLMainWindowAccountViewModelComposition SamplePages::accountViewModelComposition() const
{
    // The namespace has to be written out here and in the two methods below: inside the class, the
    // method's own name hides the function of the same name.
    return sample::accountViewModelComposition(account, login, globalAccountState);
}

OLMainWindowCCDetailViewModelComposition SamplePages::ccDetailViewModelComposition() const
{
    return sample::ccDetailViewModelComposition(account, whileLoggedIn());
}

OLMainWindowChatViewModelComposition SamplePages::chatViewModelComposition() const
{
    return sample::chatViewModelComposition(chat, whileLoggedIn());
}

// Each call makes a new factory, but its view model is the one status object, so the pages that
// show a status agree.
std::shared_ptr<OLViewControllerFactory> SamplePages::statusViewControllerFactory() const
{
    return std::make_shared<OLMainWindowStatusViewControllerFactory>(statusViewModelFactory());
}

// The map is keyed by tab identifier, and a page without an entry here has no factory. The view
// models come from this object, while mediators, message boxes and pictures come from the caller's
// services. The compositions are built anew on each call but hold the shared view models, so
// calling this twice gives pages with common state.
SidebarItemFactories SamplePages::pageFactories(const PageServices& services) const
{
    SidebarItemFactories factories;
    factories[OLMainWindowTabIdentifierRemoteControl] = pageFactory<OLMainWindowRemoteControlViewControllerFactory>({
        .viewModel = rcViewModelComposition(),
        .mainWindowStatusViewControllerFactory = statusViewControllerFactory(),
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .plSelectionMediator = services.plSelectionMediator,
        .discoveryMediator = services.discoveryMediator,
    });
    factories[OLMainWindowTabIdentifierRemoteAccess] = pageFactory<OLMainWindowRemoteAccessViewControllerFactory>({
        .viewModel = raViewModelComposition(),
        .mainWindowStatusViewControllerFactory = statusViewControllerFactory(),
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
    });
    factories[OLMainWindowTabIdentifierAccount] = pageFactory<OLMainWindowAccountViewControllerFactory>({
        .viewModel = accountViewModelComposition(),
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .loginMediator = services.loginMediator,
        .preferencesMediator = services.preferencesMediator,
        .plSelectionMediator = services.plSelectionMediator,
        .plUtils = services.plUtils,
    });
    factories[OLMainWindowTabIdentifierMeeting] = pageFactory<OLMainWindowMeetingViewControllerFactory>({
        .viewModel = meetingViewModelComposition,
        .mainWindowStatusViewControllerFactory = statusViewControllerFactory(),
        .messageBoxFactory = services.messageBoxFactory,
        .loginMediator = services.loginMediator,
    });
    factories[OLMainWindowTabIdentifierPartnerlist] = pageFactory<OLMainWindowCCDetailViewControllerFactory>({
        .viewModel = ccDetailViewModelComposition(),
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .plSelectionMediator = services.plSelectionMediator,
        .discoveryMediator = services.discoveryMediator,
        .plUtils = services.plUtils,
    });
    factories[OLMainWindowTabIdentifierChat] = pageFactory<OLMainWindowChatViewControllerFactory>({
        .viewModel = chatViewModelComposition(),
        .invitationFactory = invitationSelectViewControllerFactory(account),
        .sidebarSelectionMediator = services.sidebarSelectionMediator,
    });
    factories[OLMainWindowTabIdentifierVantor] = pageFactory<OLMainWindowVantorViewControllerFactory>({
        .viewModel = rcViewModelComposition(),
        .mainWindowVantorViewModelFactory = mainWindowVantorViewModelFactory,
        .sessionCodeInviteViewModelFactory = sessionCodeInvitationViewModelFactory(),
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .discoveryMediator = services.discoveryMediator,
        .mainWindowStatusViewControllerFactory = statusViewControllerFactory(),
        .plUtils = services.plUtils,
    });
    // Made directly, since this factory takes its view model factory alone and not a set of
    // inputs.
    factories[OLMainWindowTabIdentifierOnboarding] =
        std::make_shared<OLMainWindowOnboardingViewControllerFactory>(onboardingViewModelFactory);
    return factories;
}

Reader<bool> SamplePages::whileLoggedIn() const
{
    // Holds the account state and not this object, so the function stays valid after the pages are
    // gone. It gives true for SignedIn alone: a user who is logged in but offline counts as not
    // logged in.
    return [state = globalAccountState] { return state->accountState() == OLGlobalAccountState::SignedIn; };
}

// Connectivity is looked at first, so the login matters only when online. A signed-in user who
// loses the connection goes to Offline, and is back at SignedIn as soon as it returns, without a
// new login.
OLGlobalAccountState SamplePages::accountState() const
{
    switch (status->connectivity()) {
    case Connectivity::Connecting:
        return OLGlobalAccountState::StartingUp;
    case Connectivity::Offline:
        return OLGlobalAccountState::Offline;
    case Connectivity::Online:
        break;
    }
    return login->isSignedIn() ? OLGlobalAccountState::SignedIn : OLGlobalAccountState::NoAccount;
}

void SamplePages::didConnect(const QString& identifier, OLConnectionMode mode) const
{
    // A host that can open sessions sets openSession and gets the identifier as it came. Without
    // it, a notification stands in for the session, with the identifier put through OLIDFormatter
    // for display.
    if (openSession) {
        openSession(identifier, mode);
        return;
    }
    Desktop::current().showNotification({
        .key = u"sample.connected"_s,
        .title = mode == OLConnectionMode::FileTransfer ? u"File transfer"_s : u"Remote control"_s,
        .text = u"Connected to "_s + OLIDFormatter::validateID(identifier),
    });
}

} // namespace ol::sample
