#pragma once

#include "shell/editions/OLUIMainKeeper.h"
#include "view_models/dialogs/about/OLAboutDialogViewModel.h"
#include "view_models/dialogs/web_chat/OLWebChatStartupViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"
#include "view_models/shell/main_menus/MainMenuViewModels.h"
#include "view_models/shell/main_windows/OLMainWindowKeeperViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLGrabbing;
class OLPreferencesMediator;

/// The composition root of Keeper. A host fills it in and calls `createMainUI` once.
struct OLUIMainFactoryKeeper {
    std::shared_ptr<OLUIMainKeeper>
    createMainUI(const std::shared_ptr<OLGrabbing>& grabbingConfiguration,
                 const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
                 const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory) const;

    OLUIMainViewModelFactory uiMainViewModelFactory;
    OLUIMainMenuKeeperViewModelFactory uiMainMenuViewModelFactory;
    OLProxyAuthenticationViewModelFactory proxyAuthenticationViewModelFactory;
    OLWebChatStartupViewModelFactory webChatStartupViewModelFactory;
    OLLegacyUserNotificationListenerViewModelFactory legacyUserNotificationListenerViewModelFactory;
    OLUpdateViewModelFactory updateViewModelFactory;
    OLAboutDialogViewModelFactory aboutDialogViewModelFactory;
    OLCreativeListenerViewModelFactory creativeListenerViewModelFactory;
    OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory;
    /// May stay empty.
    OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
    std::shared_ptr<OLUserInteractionsFactory> preferencesWindowUserInteractionFactory;
    std::shared_ptr<OLMainWindowKeeperViewModel> keeperViewModel;
};

} // namespace ol
