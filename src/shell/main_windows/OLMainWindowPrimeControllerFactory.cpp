/*
 * Builds a main window controller together with the factories for its pages. newWindowController
 * reads the stored inputs and hands the same struct to pageFactories, which returns a map from tab
 * identifier to page factory; that map goes into the window's own Inputs. The pages themselves are
 * left to those factories. Pages and window share state through the mediators and view model
 * compositions they are given in common, so a different instance for one of them would cut it off
 * from the others.
 */
#include "shell/main_windows/OLMainWindowPrimeControllerFactory.h"

#include "dialogs/about/OLAboutDialogWindowController.h"
#include "main_window_pages/account/OLMainWindowAccountViewControllerFactory.h"
#include "main_window_pages/chat/OLMainWindowChatViewControllerFactory.h"
#include "main_window_pages/meeting/OLMainWindowMeetingViewControllerFactory.h"
#include "main_window_pages/onboarding/OLMainWindowOnboardingViewControllerFactory.h"
#include "main_window_pages/partners/OLMainWindowCCDetailViewControllerFactory.h"
#include "main_window_pages/placeholder/OLMainWindowPlaceholderViewControllerFactory.h"
#include "main_window_pages/remote_access/OLMainWindowRemoteAccessViewControllerFactory.h"
#include "main_window_pages/remote_control/OLMainWindowRemoteControlViewControllerFactory.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "main_window_pages/vantor/OLMainWindowVantorViewControllerFactory.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_windows/OLMainWindowPrimeController.h"

namespace ol {

namespace {

// The compiler cannot deduce Factory from its nested Inputs type, so the caller names it. In
// return the caller can pass a braced list with field names, without spelling out the Inputs type.
template <typename Factory>
std::shared_ptr<Factory> pageFactory(typename Factory::Inputs inputs)
{
    return make<Factory>(std::move(inputs));
}

// Reads the inputs without changing them, so it can run again for a further window. A tab
// identifier that gets no entry here has no page factory in the map.
SidebarItemFactories pageFactories(const OLMainWindowPrimeControllerFactoryImpl::Inputs& inputs)
{
    const PrimeWindowViewModels& models = inputs.viewModels;
    const PrimeServices& services = inputs.services;
    // Made once per call and shared by the remote control, remote access, meeting and Vantor
    // pages, which embed the same kind of status view.
    const auto status = make<OLMainWindowStatusViewControllerFactory>(models.mainWindowStatusViewModelFactory);

    SidebarItemFactories pages;
    // Dereferences primeViewModel, which therefore must not be null even before a window exists.
    pages[OLMainWindowTabIdentifierAccount] = pageFactory<OLMainWindowAccountViewControllerFactory>({
        .viewModel = models.primeViewModel->accountViewModelComposition,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .loginMediator = services.loginMediator,
        .preferencesMediator = services.preferencesMediator,
        .plSelectionMediator = services.plSelectionMediator,
        .plUtils = services.plUtils,
    });
    pages[OLMainWindowTabIdentifierRemoteControl] = pageFactory<OLMainWindowRemoteControlViewControllerFactory>({
        .viewModel = models.rcViewModelComposition,
        .mainWindowStatusViewControllerFactory = status,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .plSelectionMediator = services.plSelectionMediator,
        .discoveryMediator = inputs.discoveryMediator,
    });
    pages[OLMainWindowTabIdentifierRemoteAccess] = pageFactory<OLMainWindowRemoteAccessViewControllerFactory>({
        .viewModel = models.raViewModelComposition,
        .mainWindowStatusViewControllerFactory = status,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
    });
    pages[OLMainWindowTabIdentifierMeeting] = pageFactory<OLMainWindowMeetingViewControllerFactory>({
        .viewModel = models.meetingViewModelComposition,
        .mainWindowStatusViewControllerFactory = status,
        .messageBoxFactory = services.messageBoxFactory,
        .loginMediator = services.loginMediator,
    });
    pages[OLMainWindowTabIdentifierPartnerlist] = pageFactory<OLMainWindowCCDetailViewControllerFactory>({
        .viewModel = models.ccDetailViewModelComposition,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .messageBoxFactory = services.messageBoxFactory,
        .plSelectionMediator = services.plSelectionMediator,
        .discoveryMediator = inputs.discoveryMediator,
        .plUtils = services.plUtils,
    });
    // The chat page gets the same selection mediator as the window itself, so both work on one
    // sidebar selection.
    pages[OLMainWindowTabIdentifierChat] = pageFactory<OLMainWindowChatViewControllerFactory>({
        .viewModel = models.chatViewModelComposition,
        .invitationFactory = services.invitationFactory,
        .sidebarSelectionMediator = inputs.sidebarSelectionMediator,
    });
    // Takes the same composition as the remote control page, so the two pages draw on common view
    // models. The two extra view model factories go to this page alone.
    pages[OLMainWindowTabIdentifierVantor] = pageFactory<OLMainWindowVantorViewControllerFactory>({
        .viewModel = models.rcViewModelComposition,
        .mainWindowVantorViewModelFactory = models.mainWindowVantorViewModelFactory,
        .sessionCodeInviteViewModelFactory = models.sessionCodeInviteViewModelFactory,
        .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
        .discoveryMediator = inputs.discoveryMediator,
        .mainWindowStatusViewControllerFactory = status,
        .plUtils = services.plUtils,
    });
    // This factory is constructed from the view model factory directly and not from an Inputs
    // struct, so it goes past pageFactory.
    pages[OLMainWindowTabIdentifierOnboarding] =
        make<OLMainWindowOnboardingViewControllerFactory>(models.onboardingViewModelFactory);
    return pages;
}

} // namespace

OLMainWindowPrimeControllerFactoryImpl::OLMainWindowPrimeControllerFactoryImpl(Inputs inputs)
    : m_inputs(std::move(inputs))
{
}

// Copies shared pointers out of the const inputs and moves nothing, so it can be called
// repeatedly. Two windows made this way share primeViewModel and the services, but each has its
// own outgoing view model, placeholder factory, about dialog factory and page factories.
std::shared_ptr<OLWindowController> OLMainWindowPrimeControllerFactoryImpl::newWindowController()
{
    const PrimeWindowViewModels& models = m_inputs.viewModels;
    const PrimeServices& services = m_inputs.services;
    // The named fields must stay in the order in which Inputs declares them, or this does not
    // compile. The permissions window factory is passed on as it is, null included, so the
    // controller has to cope with that.
    return make<OLMainWindowPrimeController>(OLMainWindowPrimeController::Inputs{
        .viewModel = models.primeViewModel,
        .rcOutgoingViewModel =
            models.rcViewModelComposition.rcOutgoingViewModelFactory.newMainWindowRCOutgoingViewModel(),
        .feedbackWindowControllerFactory = services.feedbackWindowControllerFactory,
        .osPermissionsWindowControllerFactory = m_inputs.osPermissionsWindowControllerFactory,
        .osPermissionsViewModelFactory = models.osPermissionsViewModelFactory,
        .placeholderViewControllerFactory = make<OLMainWindowPlaceholderViewControllerFactory>(
            models.primeViewModel->loginViewModelComposition.globalAccountStateViewModel, services.loginMediator),
        .sidebarItemFactories = pageFactories(m_inputs),
        .sidebarSelectionMediator = m_inputs.sidebarSelectionMediator,
        .aboutDialogWindowControllerFactory = make<OLAboutDialogWindowControllerFactoryImpl>(
            models.aboutDialogViewModelFactory, L10nGlobal::IDS_MAIN_MENU_ABOUT_ORVALINK),
        .loginMediator = services.loginMediator,
    });
}

} // namespace ol
