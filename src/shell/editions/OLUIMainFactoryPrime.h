#pragma once

#include "shell/editions/OLUIMainPrime.h"
#include "shell/main_windows/OLMainWindowPrimeControllerFactory.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"
#include "view_models/partner_list/menus/OLPLItemContextMenuViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeMessageBoxViewModel.h"
#include "view_models/sessions/main_interactions/OLDiscoveryWindowViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyStandaloneLoginViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLPLServiceCaseNotificationViewModel.h"
#include "view_models/sessions/main_interactions/OLPLSignInNotificationViewModel.h"
#include "view_models/sessions/main_interactions/OLPLSynchronizationStateViewModel.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"
#include "view_models/sessions/main_interactions/OLSessionInvitationViewModels.h"
#include "view_models/shell/OLUpdateViewModel.h"
#include "view_models/shell/main_menus/OLUIMainMenuPrimeViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

namespace ol {

/// The composition root of Prime: where a host enters the library for the full client.
///
///     const auto prime = OLUIMainFactoryPrime({...}).createMainUI({...});
///     prime->activate(true);
class OLUIMainFactoryPrime {
public:
    struct Inputs {
        OLUIMainViewModelFactory uiMainViewModelFactory;
        PrimeWindowViewModels mainWindow;

        // The main menu
        OLUIMainMenuPrimeViewModelFactory uiMainMenuViewModelFactory;
        OLUpdateViewModelFactory updateViewModelFactory;
        OLMailInvitationViewModelFactory mailInvitationViewModelFactory;

        // The user interactions
        std::shared_ptr<OLUserInteractionsFactory> preferencesWindowUserInteractionFactory;
        OLSessionInvitationViewModelFactoryComposition sessionInvitationViewModelFactoryComposition;
        OLPLSynchronizationStateViewModelFactory plSynchronizationStateViewModelFactory;
        OLDiscoveryWindowViewModelFactory discoveryWindowViewModelFactory;
        OLPLDiscoveryViewModelFactory plDiscoveryViewModelFactory;
        OLPLItemContextMenuViewModelFactory plItemContextMenuViewModelFactory;
        OLPLSignInNotificationViewModelFactory plSignInNotificationViewModelFactory;
        OLPLServiceCaseNotificationViewModelFactory plServiceCaseNotificationViewModelFactory;
        OLLegacyUserNotificationListenerViewModelFactory legacyUserNotificationListenerViewModelFactory;
        OLCreativeMessageBoxViewModelFactory creativeMessageBoxViewModelFactory;
        OLProxyAuthenticationViewModelFactory proxyAuthenticationViewModelFactory;
        OLLegacyStandaloneLoginViewModelFactory legacyStandaloneLoginViewModelFactory;
        OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory;
        OLCreativeListenerViewModelFactory creativeListenerViewModelFactory;
        OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory;

        // The files that Prime opens. An extension has no dot, and its case counts.
        OLPlayRecordingStartViewModelFactory playRecordingStartViewModelFactory;
        OLControlFileViewModelFactory controlFileViewModelFactory;
        OLSessionReportingViewModelFactory sessionReportingViewModelFactory;
        QStringList validRecordingExtensions;
        QStringList validControlFileExtensions;
        QStringList validSessionReportFileExtensions;
    };

    explicit OLUIMainFactoryPrime(Inputs inputs);

    /// Call it once. Nothing is shown until the result is activated.
    std::shared_ptr<OLUIMainPrime> createMainUI(const PrimeServices& services) const;

private:
    UserInteractionsFactories userInteractionFactories(const PrimeServices& services,
                                                       std::shared_ptr<OLDiscoveryMediator> discoveryMediator) const;
    MainWindowUserInteractionsFactories mainWindowUserInteractionFactories(const PrimeServices& services) const;

    const Inputs m_inputs;
};

} // namespace ol
