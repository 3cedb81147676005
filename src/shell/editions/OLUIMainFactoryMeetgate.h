#pragma once

#include "shell/editions/OLUIMainModule.h"
#include "view_models/dialogs/about/OLAboutDialogViewModel.h"
#include "view_models/sessions/main_interactions/OLAutoJoinMeetingViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeMessageBoxViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"
#include "view_models/shell/main_menus/MainMenuViewModels.h"
#include "view_models/shell/main_windows/OLMainWindowMGViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLFeedbackWindowControllerFactory;
class OLMessageBoxFactory;
class OLPreferencesMediator;

/// The composition root of Meetgate. A host fills it in and calls `createMainUI` once.
struct OLUIMainFactoryMeetgate {
    std::shared_ptr<OLUIMainMeetgate>
    createMainUI(const std::shared_ptr<OLFeedbackWindowControllerFactory>& feedbackWindowControllerFactory,
                 const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
                 const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
                 const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory) const;

    OLUIMainViewModelFactory uiMainViewModelFactory;
    OLUIMainMenuMeetgateViewModelFactory uiMainMenuViewModelFactory;
    OLProxyAuthenticationViewModelFactory proxyAuthenticationViewModelFactory;
    OLAutoJoinMeetingViewModelFactory autoJoinMeetingViewModelFactory;
    OLLegacyUserNotificationListenerViewModelFactory legacyUserNotificationListenerViewModelFactory;
    OLAboutDialogViewModelFactory aboutDialogViewModelFactory;
    /// May stay empty.
    OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
    OLCreativeListenerViewModelFactory creativeListenerViewModelFactory;
    OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory;
    OLCreativeMessageBoxViewModelFactory creativeMessageBoxViewModelFactory;
    std::shared_ptr<OLUserInteractionsFactory> preferencesWindowUserInteractionFactory;
    std::shared_ptr<OLMainWindowMGViewModel> mgViewModel;
};

} // namespace ol
