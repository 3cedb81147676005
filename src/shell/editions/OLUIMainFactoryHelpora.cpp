#include "shell/editions/OLUIMainFactoryHelpora.h"

#include "foundation/CommonTexts.h"
#include "sessions/main_interactions/OLCreativeUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLProxyAuthenticationUserInteractions.h"
#include "sessions/main_interactions/OLSessionInvitationUserInteractions.h"
#include "sessions/main_interactions/OLWebChatStartupUserInteractions.h"
#include "shell/main_menus/ModuleMenuController.h"
#include "shell/main_windows/OLMainWindowHOController.h"
#include "shell/main_windows/OLMainWindowPromptaidController.h"

namespace ol {

OLUIMainFactoryHelpora::OLUIMainFactoryHelpora(Factories factories)
    : m_factories(std::move(factories))
{
}

std::shared_ptr<OLUIMainHelpora> OLUIMainFactoryHelpora::createMainUI(
    const std::shared_ptr<OLGrabbing>& grabbingConfiguration,
    const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory,
    const std::shared_ptr<OLFeedbackWindowControllerFactory>& feedbackWindowControllerFactory,
    const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory) const
{
    const MainMenuServices menuServices{
        .aboutDialogViewModelFactory = m_factories.aboutDialogViewModelFactory,
        .feedbackWindowControllerFactory = feedbackWindowControllerFactory,
        .osPermissionsWindowControllerFactory = osPermissionsWindowControllerFactoryIfOffered(),
        .osPermissionsViewModelFactory = m_factories.osPermissionsViewModelFactory,
        .preferencesMediator = preferencesMediator,
    };
    UserInteractionsFactories interactions{
        m_factories.preferencesWindowUserInteractionFactory,
        make<OLWebChatStartupUserInteractionsFactory>(m_factories.webChatStartupViewModelFactory, grabbingConfiguration,
                                                      nullptr),
        make<OLSessionInvitationUserInteractionsFactory>(
            m_factories.sessionInvitationViewModelFactoryComposition, messageBoxFactory,
            L10nGlobal::IDS_MEETING_MEETGATE_MEETING_INCOMPATIBLE.format()),
        make<OLLegacyUserNotificationListenerUserInteractionsFactory>(
            m_factories.legacyUserNotificationListenerViewModelFactory, accountPictureLoaderFactory),
        make<OLCreativeMessageBoxUserInteractionsFactory>(m_factories.creativeMessageBoxViewModelFactory,
                                                          messageBoxFactory),
    };
    if (checksPermissionsAtStartup())
        interactions.push_back(osPermissionsStartupCheckIfOffered(m_factories.osPermissionsViewModelFactory));
    const MainWindowUserInteractionsFactories mainWindowInteractions{
        make<OLProxyAuthenticationUserInteractionsFactory>(m_factories.proxyAuthenticationViewModelFactory),
        make<OLCreativeListenerUserInteractionsFactory>(m_factories.creativeListenerViewModelFactory,
                                                        m_factories.blockRemoteInputViewModelFactory),
    };

    return make<OLUIMainHelpora>(
        MainUserInterface::Dependencies{
            .uiMainViewModel = m_factories.uiMainViewModelFactory.newUIMainViewModel(),
            .mainWindowControllerFactory = newMainWindowControllerFactory(preferencesMediator),
            .userInteractionFactories = interactions,
            .mainWindowUserInteractionFactories = mainWindowInteractions,
        },
        make<OLUIMainMenuHelporaViewControllerFactory>(m_factories.uiMainMenuViewModelFactory, menuServices));
}

OLUIMainFactoryHelporaImpl::OLUIMainFactoryHelporaImpl(Factories factories,
                                                       std::shared_ptr<OLMainWindowHOViewModel> hoViewModel)
    : OLUIMainFactoryHelpora(std::move(factories))
    , m_hoViewModel(std::move(hoViewModel))
{
}

std::shared_ptr<OLWindowControllerFactory> OLUIMainFactoryHelporaImpl::newMainWindowControllerFactory(
    const std::shared_ptr<OLPreferencesMediator>& preferencesMediator) const
{
    return make<OLMainWindowHOControllerFactory>(m_hoViewModel, preferencesMediator);
}

OLUIMainFactoryPromptaidImpl::OLUIMainFactoryPromptaidImpl(
    Factories factories, OLMainWindowPromptaidViewModelFactory promptaidViewModelFactory)
    : OLUIMainFactoryHelpora(std::move(factories))
    , m_promptaidViewModelFactory(std::move(promptaidViewModelFactory))
{
}

std::shared_ptr<OLWindowControllerFactory> OLUIMainFactoryPromptaidImpl::newMainWindowControllerFactory(
    const std::shared_ptr<OLPreferencesMediator>& preferencesMediator) const
{
    return make<OLMainWindowPromptaidControllerFactory>(m_promptaidViewModelFactory, preferencesMediator);
}

} // namespace ol
