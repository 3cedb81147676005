/*
 * Builds the sample's account, login state, outside events and mediators once, then wires them
 * into the factories of the main user interactions. The view model factories come mostly from
 * `events`, so a button pressed there reaches the interaction through the delegate of the view
 * model it belongs to. `account` and `login` are shared between the events and the views, which is
 * how a sign-out caused by an event shows up in the login interaction as well. The constructor
 * only creates objects; no interaction exists until `activate` has filled `interactions`.
 */
#include "sample_host/sessions/outside_events/SampleMainInteractions.h"

#include "dialogs/sign_in/OLAccountLoginViewController.h"
#include "foundation/CommonTexts.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/outline/SamplePartnerList.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sessions/main_interactions/OLCreativeUserInteractions.h"
#include "sessions/main_interactions/OLDiscoveryWindowUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLLoginUserInteractions.h"
#include "sessions/main_interactions/OLPLNotificationUserInteractions.h"
#include "sessions/main_interactions/OLPLSynchronizationStateUserInteractions.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "sessions/main_interactions/OLSessionInvitationUserInteractions.h"
#include "sessions/main_interactions/OLWebChatStartupUserInteractions.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "shell_services/OLLoginMediator.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

namespace ol::sample {

// Members are initialised in the order of their declaration, not of this list. `events` is built
// from `account` and `login`, so both must stay declared before it in the header.
SampleMainInteractions::SampleMainInteractions(std::shared_ptr<OLPreferencesMediator> preferences)
    : account(SampleAccount::filled())
    , login(make<SampleAccountLoginViewModel>())
    , events(make<SampleOutsideEvents>(account, login))
    , loginMediator(make<OLLoginMediatorImpl>())
    , discoveryMediator(make<OLDiscoveryMediator>())
    , selectionMediator(make<OLPLSelectionMediator>())
    , notificationCenter(make<OLUserNotificationCenter>())
    , preferencesMediator(std::move(preferences))
{
}

void SampleMainInteractions::activate(const std::shared_ptr<OLWindowController>& mainWindowController)
{
    // One message box factory serves both the session invitations and the creative message box,
    // the two interactions here that put their question in a box.
    const auto boxes = messageBoxFactory();
    // Shared by the discovery window, the sign-in notification and the legacy notifications, so
    // all three load account pictures in the same way.
    const auto pictures = make<SampleAccountPictureLoaderFactory>();

    // These interactions are added without a window. Those that need `mainWindowController` go
    // into the second `add` below, so a new one belongs in the list that matches its need.
    interactions.add({
        make<OLSessionInvitationUserInteractionsFactory>(
            events->sessionInvitationViewModelFactoryComposition(), boxes,
            L10nGlobal::IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE.format()),
        make<OLPLSynchronizationStateUserInteractionsFactory>(events->plSynchronizationStateViewModelFactory()),
        make<OLDiscoveryWindowUserInteractionsFactory>(OLDiscoveryWindowUserInteractionsFactory::Dependencies{
            .viewModelFactory = events->discoveryWindowViewModelFactory(),
            .plDiscoveryViewModelFactory = discoveryViewModelFactory(account),
            .plItemContextMenuViewModelFactory = itemContextMenuViewModelFactory(account),
            .accountPictureLoaderFactory = pictures,
            .plUtils = plUtils(selectionMediator),
            .discoveryMediator = discoveryMediator,
        }),
        make<OLPLSignInNotificationUserInteractionsFactory>(events->plSignInNotificationViewModelFactory(),
                                                            notificationCenter, pictures, preferencesMediator),
        make<OLPLServiceCaseNotificationUserInteractionsFactory>(events->plServiceCaseNotificationViewModelFactory(),
                                                                 notificationCenter, selectionMediator),
        make<OLLegacyUserNotificationListenerUserInteractionsFactory>(
            events->legacyUserNotificationListenerViewModelFactory(), pictures),
        make<OLCreativeMessageBoxUserInteractionsFactory>(events->creativeMessageBoxViewModelFactory(), boxes),
        make<OLWebChatStartupUserInteractionsFactory>(events->webChatStartupViewModelFactory(), make<SampleGrabbing>(),
                                                      nullptr),
    });

    // Made on the same `login` that the events sign out. When "Sign-in expires" is caused, the
    // login view therefore works on the state that was just changed, not on a copy.
    const auto loginViews = make<OLAccountLoginViewControllerFactoryImpl>(login, consoleLauncherViewModelFactory());
    // This list is added together with `mainWindowController`, unlike the first. `login` is passed
    // here twice over, directly and inside `loginViews`, and both must be the same object for the
    // interaction and its view to agree.
    interactions.add(
        {
            make<OLProxyAuthenticationUserInteractionsFactory>(events->proxyAuthenticationViewModelFactory()),
            make<OLLoginUserInteractionsFactory>(events->legacyStandaloneLoginViewModelFactory(), login, loginViews,
                                                 loginMediator),
            make<OLCreativeListenerUserInteractionsFactory>(events->creativeListenerViewModelFactory(),
                                                            blockRemoteInputViewModelFactory()),
        },
        mainWindowController);
}

} // namespace ol::sample
