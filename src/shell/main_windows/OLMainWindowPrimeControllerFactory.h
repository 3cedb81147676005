/*
 * Declares a factory for main windows and the two bundles it is fed with: view models on one side,
 * services on the other. A host fills both bundles, adds the mediators and keeps the factory; each
 * call of newWindowController then copies what a window needs out of the stored inputs. View
 * models and services held by shared pointer are thus common to the windows made, while the view
 * model factories let a window or page ask for instances of its own.
 */
#pragma once

#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/dialogs/about/OLAboutDialogViewModel.h"
#include "view_models/dialogs/sms_invitation/OLSessionCodeInvitationViewModel.h"
#include "view_models/main_window_pages/chat/OLMainWindowChatViewModelComposition.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingViewModelComposition.h"
#include "view_models/main_window_pages/onboarding/OLOnboardingViewModel.h"
#include "view_models/main_window_pages/partners/OLMainWindowCCDetailViewModelComposition.h"
#include "view_models/main_window_pages/remote_access/OLMainWindowRemoteAccessViewModelComposition.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRemoteControlViewModelComposition.h"
#include "view_models/main_window_pages/status/OLMainWindowStatusViewModel.h"
#include "view_models/main_window_pages/vantor/OLMainWindowVantorViewModel.h"
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowPrimeViewModel.h"

namespace ol {

// Declarations are enough for these types, since they are held here through shared pointers only.
// The view model headers above are included because their compositions and factories are held by
// value, which needs the complete types.
class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLFeedbackWindowControllerFactory;
class OLInvitationSelectViewControllerFactory;
class OLLoginMediator;
class OLMessageBoxFactory;
class OLOSPermissionsWindowControllerFactory;
class OLPLSelectionMediator;
class OLPLUtils;
class OLPreferencesMediator;
class OLSidebarSelectionMediator;
class OLUserNotificationCenter;

/// What Prime's main window and its pages show.
struct PrimeWindowViewModels {
    // Must not be null: making a window reads the account and login compositions through it.
    std::shared_ptr<OLMainWindowPrimeViewModel> primeViewModel;
    // Serves three users: the remote control page, the Vantor page and the outgoing view model
    // behind the window's toolbar.
    OLMainWindowRemoteControlViewModelComposition rcViewModelComposition;
    OLMainWindowRemoteAccessViewModelComposition raViewModelComposition;
    OLMainWindowMeetingViewModelComposition meetingViewModelComposition;
    OLMainWindowCCDetailViewModelComposition ccDetailViewModelComposition;
    OLMainWindowChatViewModelComposition chatViewModelComposition;
    OLMainWindowStatusViewModelFactory mainWindowStatusViewModelFactory;
    OLOnboardingViewModelFactory onboardingViewModelFactory;
    OLMainWindowVantorViewModelFactory mainWindowVantorViewModelFactory;
    OLSessionCodeInvitationViewModelFactory sessionCodeInviteViewModelFactory;
    OLAboutDialogViewModelFactory aboutDialogViewModelFactory;
    /// May be empty.
    OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
};

/// The services that a host owns, and shares between Prime and its sessions. None may be null.
struct PrimeServices {
    std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory;
    std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    // Goes to the account and meeting pages, the placeholder and the window itself, so a login
    // started from one of them runs through the same mediator.
    std::shared_ptr<OLLoginMediator> loginMediator;
    std::shared_ptr<OLPreferencesMediator> preferencesMediator;
    std::shared_ptr<OLUserNotificationCenter> userNotificationCenter;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    std::shared_ptr<OLPLUtils> plUtils;
    // Shared by the account, remote control and partner list pages, which is how they can refer to
    // one selection.
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator;
};

/// Makes Prime's main window, with page factories of its own each time.
class OLMainWindowPrimeControllerFactoryImpl final : public OLWindowControllerFactory {
public:
    struct Inputs {
        PrimeWindowViewModels viewModels;
        PrimeServices services;
        /// Null on a system without permission checks.
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory;
        // Given to the remote control, partner list and Vantor pages.
        std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
        // One instance for both the window and the chat page; separate ones would leave the chat
        // page with a selection the window does not follow.
        std::shared_ptr<OLSidebarSelectionMediator> sidebarSelectionMediator;
    };

    explicit OLMainWindowPrimeControllerFactoryImpl(Inputs inputs);

    /// Its window is not loaded yet.
    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    // Const, because each new window is built from the same inputs; moving out of them for one
    // window would leave the next without its services.
    const Inputs m_inputs;
};

} // namespace ol
