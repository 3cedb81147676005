#include "shell/editions/OLUIMainFactoryPrime.h"

#include "core_ui/sidebar/OLSidebarSelectionMediator.h"
#include "dialogs/sign_in/OLAccountLoginViewController.h"
#include "foundation/CommonTexts.h"
#include "sessions/main_interactions/OLCreativeUserInteractions.h"
#include "sessions/main_interactions/OLDiscoveryWindowUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLLoginUserInteractions.h"
#include "sessions/main_interactions/OLPLNotificationUserInteractions.h"
#include "sessions/main_interactions/OLPLSynchronizationStateUserInteractions.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "sessions/main_interactions/OLSessionInvitationUserInteractions.h"
#include "shell/main_menus/OLUIMainMenuPrimeViewController.h"
#include "shell_services/OLDiscoveryMediator.h"

namespace ol {

OLUIMainFactoryPrime::OLUIMainFactoryPrime(Inputs inputs)
    : m_inputs(std::move(inputs))
{
}

std::shared_ptr<OLUIMainPrime> OLUIMainFactoryPrime::createMainUI(const PrimeServices& services) const
{
    using MenuFactory = OLUIMainMenuPrimeViewControllerFactoryImpl;
    using WindowFactory = OLMainWindowPrimeControllerFactoryImpl;

    const auto permissionsWindowFactory = osPermissionsWindowControllerFactoryIfOffered();
    const auto discoveryMediator = make<OLDiscoveryMediator>();

    auto menuFactory = make<MenuFactory>(MenuFactory::Inputs{
        .viewModelFactory = m_inputs.uiMainMenuViewModelFactory,
        .updateViewModelFactory = m_inputs.updateViewModelFactory,
        .playRecordingStartViewModelFactory = m_inputs.playRecordingStartViewModelFactory,
        .mailInvitationViewModelFactory = m_inputs.mailInvitationViewModelFactory,
        .services = {.aboutDialogViewModelFactory = m_inputs.mainWindow.aboutDialogViewModelFactory,
                     .feedbackWindowControllerFactory = services.feedbackWindowControllerFactory,
                     .osPermissionsWindowControllerFactory = permissionsWindowFactory,
                     .osPermissionsViewModelFactory = m_inputs.mainWindow.osPermissionsViewModelFactory,
                     .preferencesMediator = services.preferencesMediator},
        .validRecordingExtensions = m_inputs.validRecordingExtensions,
    });
    auto windowFactory = make<WindowFactory>(WindowFactory::Inputs{
        .viewModels = m_inputs.mainWindow,
        .services = services,
        .osPermissionsWindowControllerFactory = permissionsWindowFactory,
        .discoveryMediator = discoveryMediator,
        .sidebarSelectionMediator = make<OLSidebarSelectionMediator>(),
    });

    MainUserInterface::Dependencies dependencies{
        .uiMainViewModel = m_inputs.uiMainViewModelFactory.newUIMainViewModel(),
        .mainWindowControllerFactory = std::move(windowFactory),
        .userInteractionFactories = userInteractionFactories(services, discoveryMediator),
        .mainWindowUserInteractionFactories = mainWindowUserInteractionFactories(services),
    };
    OLUIMainPrime::Documents documents{
        .controlFileViewModel = m_inputs.controlFileViewModelFactory.newControlFileViewModel(),
        .playRecordingStartViewModel = m_inputs.playRecordingStartViewModelFactory.newPlayRecordingStartViewModel(),
        .sessionReportingViewModel = m_inputs.sessionReportingViewModelFactory.newSessionReportingViewModel(),
        .validRecordingExtensions = m_inputs.validRecordingExtensions,
        .validControlFileExtensions = m_inputs.validControlFileExtensions,
        .validSessionReportFileExtensions = m_inputs.validSessionReportFileExtensions,
    };
    return make<OLUIMainPrime>(std::move(dependencies), std::move(menuFactory), std::move(documents));
}

UserInteractionsFactories
OLUIMainFactoryPrime::userInteractionFactories(const PrimeServices& services,
                                               std::shared_ptr<OLDiscoveryMediator> discoveryMediator) const
{
    return {
        m_inputs.preferencesWindowUserInteractionFactory,
        make<OLSessionInvitationUserInteractionsFactory>(
            m_inputs.sessionInvitationViewModelFactoryComposition, services.messageBoxFactory,
            L10nGlobal::IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE.format()),
        make<OLPLSynchronizationStateUserInteractionsFactory>(m_inputs.plSynchronizationStateViewModelFactory),
        make<OLDiscoveryWindowUserInteractionsFactory>(OLDiscoveryWindowUserInteractionsFactory::Dependencies{
            .viewModelFactory = m_inputs.discoveryWindowViewModelFactory,
            .plDiscoveryViewModelFactory = m_inputs.plDiscoveryViewModelFactory,
            .plItemContextMenuViewModelFactory = m_inputs.plItemContextMenuViewModelFactory,
            .accountPictureLoaderFactory = services.accountPictureLoaderFactory,
            .plUtils = services.plUtils,
            .discoveryMediator = std::move(discoveryMediator),
        }),
        make<OLPLSignInNotificationUserInteractionsFactory>(
            m_inputs.plSignInNotificationViewModelFactory, services.userNotificationCenter,
            services.accountPictureLoaderFactory, services.preferencesMediator),
        make<OLPLServiceCaseNotificationUserInteractionsFactory>(m_inputs.plServiceCaseNotificationViewModelFactory,
                                                                 services.userNotificationCenter,
                                                                 services.plSelectionMediator),
        make<OLLegacyUserNotificationListenerUserInteractionsFactory>(
            m_inputs.legacyUserNotificationListenerViewModelFactory, services.accountPictureLoaderFactory),
        make<OLCreativeMessageBoxUserInteractionsFactory>(m_inputs.creativeMessageBoxViewModelFactory,
                                                          services.messageBoxFactory),
        osPermissionsStartupCheckIfOffered(m_inputs.mainWindow.osPermissionsViewModelFactory),
    };
}

MainWindowUserInteractionsFactories
OLUIMainFactoryPrime::mainWindowUserInteractionFactories(const PrimeServices& services) const
{
    const auto& login = m_inputs.mainWindow.primeViewModel->loginViewModelComposition.accountLoginViewModel;
    return {
        make<OLProxyAuthenticationUserInteractionsFactory>(m_inputs.proxyAuthenticationViewModelFactory),
        make<OLLoginUserInteractionsFactory>(
            m_inputs.legacyStandaloneLoginViewModelFactory, login,
            make<OLAccountLoginViewControllerFactoryImpl>(login, m_inputs.consoleLauncherViewModelFactory),
            services.loginMediator),
        make<OLCreativeListenerUserInteractionsFactory>(m_inputs.creativeListenerViewModelFactory,
                                                        m_inputs.blockRemoteInputViewModelFactory),
    };
}

} // namespace ol
