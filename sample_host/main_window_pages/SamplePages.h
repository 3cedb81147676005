#pragma once

#include "core_ui/sidebar/OLSidebarSelectionMediator.h"
#include "main_window_pages/PageFactories.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"
#include "sample_host/main_window_pages/account/SampleAccountPage.h"
#include "sample_host/main_window_pages/chat/SampleChatPage.h"
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"
#include "sample_host/main_window_pages/onboarding/SampleOnboarding.h"
#include "sample_host/main_window_pages/partners/SamplePartnersPage.h"
#include "sample_host/main_window_pages/remote_control/SampleDialer.h"
#include "sample_host/main_window_pages/remote_control/SampleRCIncomingViewModel.h"
#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"
#include "sample_host/main_window_pages/vantor/SampleVantorPage.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "shell_services/OLLoginMediator.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"
#include "view_models/main_window_pages/remote_access/OLMainWindowRemoteAccessViewModelComposition.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRemoteControlViewModelComposition.h"

namespace ol {
class OLViewControllerFactory;
}

namespace ol::sample {

class SampleRemoteAccess;
class SampleUnattendedAccess;

/// What the pages are handed besides their view models. A host puts its own in their place.
struct PageServices {
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory =
        std::make_shared<SampleAccountPictureLoaderFactory>();
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory = sample::messageBoxFactory();
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator = std::make_shared<OLPLSelectionMediator>();
    std::shared_ptr<OLPLUtils> plUtils = sample::plUtils(plSelectionMediator);
    std::shared_ptr<OLDiscoveryMediator> discoveryMediator = std::make_shared<OLDiscoveryMediator>();
    std::shared_ptr<OLLoginMediator> loginMediator = std::make_shared<OLLoginMediatorImpl>();
    std::shared_ptr<OLPreferencesMediator> preferencesMediator = std::make_shared<SamplePreferencesMediator>();
    std::shared_ptr<OLSidebarSelectionMediator> sidebarSelectionMediator =
        std::make_shared<OLSidebarSelectionMediator>();
};

/// The data behind the main window's pages, and their view models. It starts online and signed in.
class SamplePages : public Object {
public:
    static constexpr std::chrono::milliseconds connectingTime = SampleDialer::connectingTime;

    explicit SamplePages(std::shared_ptr<SampleSettings> settings = std::make_shared<SampleSettings>());

    /// Signed in and online. Can be observed.
    bool isLoggedIn() const { return globalAccountState->accountState() == OLGlobalAccountState::SignedIn; }

    OLMainWindowStatusViewModelFactory statusViewModelFactory() const;
    OLMainWindowRemoteControlViewModelComposition rcViewModelComposition() const;
    OLMainWindowRemoteAccessViewModelComposition raViewModelComposition() const;
    OLMainWindowAccountViewModelComposition accountViewModelComposition() const;
    OLMainWindowCCDetailViewModelComposition ccDetailViewModelComposition() const;
    OLMainWindowChatViewModelComposition chatViewModelComposition() const;

    // The library's own factories over those view models, for where there is no main window to make them.
    std::shared_ptr<OLViewControllerFactory> statusViewControllerFactory() const;
    SidebarItemFactories pageFactories(const PageServices& services) const;

    /// Gets each connection that has been set up: the partner's identifier as digits, or a network address.
    /// While it is empty, a notification says what would have opened.
    Callback<void(const QString& identifier, OLConnectionMode mode)> openSession;

    const std::shared_ptr<SampleAccount> account = SampleAccount::filled();
    const std::shared_ptr<SampleAccountLoginViewModel> login = make<SampleAccountLoginViewModel>();
    /// Its `connectivity` also decides whether the account is starting up or offline.
    const std::shared_ptr<SampleStatusViewModel> status = make<SampleStatusViewModel>();
    const std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountState =
        std::make_shared<OLGlobalAccountStateViewModel>();
    const std::shared_ptr<SampleRCIncomingViewModel> incoming;
    const std::shared_ptr<SampleUnattendedAccess> unattendedAccess;
    const std::shared_ptr<SampleDialer> dialer;
    const std::shared_ptr<SampleRemoteAccess> remoteAccess;
    const std::shared_ptr<SampleWebChat> chat = make<SampleWebChat>();
    const std::shared_ptr<SampleMeetingService> meetings = make<SampleMeetingService>(whileLoggedIn());
    const OLMainWindowMeetingViewModelComposition meetingViewModelComposition = meetings->composition();
    const OLMainWindowVantorViewModelFactory mainWindowVantorViewModelFactory = vantorViewModelFactory();
    const OLOnboardingViewModelFactory onboardingViewModelFactory = sample::onboardingViewModelFactory();

private:
    void didConstruct() override;

    /// `isLoggedIn`, for view models that may outlive this object.
    Reader<bool> whileLoggedIn() const;
    OLGlobalAccountState accountState() const;
    void didConnect(const QString& identifier, OLConnectionMode mode) const;
};

} // namespace ol::sample
