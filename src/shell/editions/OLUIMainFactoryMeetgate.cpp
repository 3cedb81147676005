#include "shell/editions/OLUIMainFactoryMeetgate.h"

#include "sessions/main_interactions/OLAutoJoinMeetingUserInteractions.h"
#include "sessions/main_interactions/OLCreativeUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "shell/main_menus/ModuleMenuController.h"
#include "shell/main_windows/OLMainWindowMGController.h"

namespace ol {

std::shared_ptr<OLUIMainMeetgate> OLUIMainFactoryMeetgate::createMainUI(
    const std::shared_ptr<OLFeedbackWindowControllerFactory>& feedbackWindowControllerFactory,
    const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory) const
{
    const MainMenuServices menuServices{
        .aboutDialogViewModelFactory = aboutDialogViewModelFactory,
        .feedbackWindowControllerFactory = feedbackWindowControllerFactory,
        .osPermissionsWindowControllerFactory = osPermissionsWindowControllerFactoryIfOffered(),
        .osPermissionsViewModelFactory = osPermissionsViewModelFactory,
        .preferencesMediator = preferencesMediator,
    };
    const UserInteractionsFactories interactions{
        preferencesWindowUserInteractionFactory,
        make<OLAutoJoinMeetingUserInteractionsFactory>(autoJoinMeetingViewModelFactory),
        make<OLLegacyUserNotificationListenerUserInteractionsFactory>(legacyUserNotificationListenerViewModelFactory,
                                                                      accountPictureLoaderFactory),
        make<OLCreativeMessageBoxUserInteractionsFactory>(creativeMessageBoxViewModelFactory, messageBoxFactory),
        osPermissionsStartupCheckIfOffered(osPermissionsViewModelFactory),
    };
    const MainWindowUserInteractionsFactories mainWindowInteractions{
        make<OLProxyAuthenticationUserInteractionsFactory>(proxyAuthenticationViewModelFactory),
        make<OLCreativeListenerUserInteractionsFactory>(creativeListenerViewModelFactory,
                                                        blockRemoteInputViewModelFactory),
    };

    return make<OLUIMainMeetgate>(
        MainUserInterface::Dependencies{
            .uiMainViewModel = uiMainViewModelFactory.newUIMainViewModel(),
            .mainWindowControllerFactory = make<OLMainWindowMGControllerFactory>(mgViewModel, preferencesMediator),
            .userInteractionFactories = interactions,
            .mainWindowUserInteractionFactories = mainWindowInteractions,
        },
        make<OLUIMainMenuMeetgateViewControllerFactory>(uiMainMenuViewModelFactory, menuServices));
}

} // namespace ol
