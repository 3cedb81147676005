#include "shell/editions/OLUIMainFactoryKeeper.h"

#include "sessions/main_interactions/OLCreativeUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "sessions/main_interactions/OLWebChatStartupUserInteractions.h"
#include "shell/main_menus/OLUIMainMenuKeeperViewController.h"
#include "shell/main_windows/OLMainWindowKeeperController.h"

namespace ol {

std::shared_ptr<OLUIMainKeeper> OLUIMainFactoryKeeper::createMainUI(
    const std::shared_ptr<OLGrabbing>& grabbingConfiguration,
    const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory) const
{
    const MainMenuServices menuServices{
        .aboutDialogViewModelFactory = aboutDialogViewModelFactory,
        .osPermissionsWindowControllerFactory = osPermissionsWindowControllerFactoryIfOffered(),
        .osPermissionsViewModelFactory = osPermissionsViewModelFactory,
        .preferencesMediator = preferencesMediator,
    };
    const UserInteractionsFactories interactions{
        preferencesWindowUserInteractionFactory,
        make<OLWebChatStartupUserInteractionsFactory>(webChatStartupViewModelFactory, grabbingConfiguration, nullptr),
        make<OLLegacyUserNotificationListenerUserInteractionsFactory>(legacyUserNotificationListenerViewModelFactory,
                                                                      accountPictureLoaderFactory),
        osPermissionsStartupCheckIfOffered(osPermissionsViewModelFactory),
    };
    const MainWindowUserInteractionsFactories mainWindowInteractions{
        make<OLProxyAuthenticationUserInteractionsFactory>(proxyAuthenticationViewModelFactory),
        make<OLCreativeListenerUserInteractionsFactory>(creativeListenerViewModelFactory,
                                                        blockRemoteInputViewModelFactory),
    };

    return make<OLUIMainKeeper>(
        MainUserInterface::Dependencies{
            .uiMainViewModel = uiMainViewModelFactory.newUIMainViewModel(),
            .mainWindowControllerFactory =
                make<OLMainWindowKeeperControllerFactory>(keeperViewModel, preferencesMediator),
            .userInteractionFactories = interactions,
            .mainWindowUserInteractionFactories = mainWindowInteractions,
        },
        make<OLUIMainMenuKeeperViewControllerFactoryImpl>(uiMainMenuViewModelFactory, updateViewModelFactory,
                                                          menuServices));
}

} // namespace ol
