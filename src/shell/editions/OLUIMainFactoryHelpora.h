#pragma once

#include "shell/editions/OLUIMainModule.h"
#include "view_models/dialogs/about/OLAboutDialogViewModel.h"
#include "view_models/dialogs/web_chat/OLWebChatStartupViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeMessageBoxViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"
#include "view_models/sessions/main_interactions/OLSessionInvitationViewModels.h"
#include "view_models/shell/main_menus/MainMenuViewModels.h"
#include "view_models/shell/main_windows/OLMainWindowHOViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowPromptaidViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLFeedbackWindowControllerFactory;
class OLGrabbing;
class OLMessageBoxFactory;
class OLPreferencesMediator;

/// The composition root of a support module, which is Helpora or Promptaid. A host calls `createMainUI` once.
class OLUIMainFactoryHelpora {
public:
    /// What both editions take.
    struct Factories {
        OLUIMainViewModelFactory uiMainViewModelFactory;
        OLUIMainMenuHelporaViewModelFactory uiMainMenuViewModelFactory;
        OLAboutDialogViewModelFactory aboutDialogViewModelFactory;
        OLProxyAuthenticationViewModelFactory proxyAuthenticationViewModelFactory;
        OLWebChatStartupViewModelFactory webChatStartupViewModelFactory;
        OLLegacyUserNotificationListenerViewModelFactory legacyUserNotificationListenerViewModelFactory;
        /// May stay empty.
        OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
        OLCreativeListenerViewModelFactory creativeListenerViewModelFactory;
        OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory;
        OLCreativeMessageBoxViewModelFactory creativeMessageBoxViewModelFactory;
        OLSessionInvitationViewModelFactoryComposition sessionInvitationViewModelFactoryComposition;
        std::shared_ptr<OLUserInteractionsFactory> preferencesWindowUserInteractionFactory;
    };

    virtual ~OLUIMainFactoryHelpora() = default;

    std::shared_ptr<OLUIMainHelpora>
    createMainUI(const std::shared_ptr<OLGrabbing>& grabbingConfiguration,
                 const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory,
                 const std::shared_ptr<OLFeedbackWindowControllerFactory>& feedbackWindowControllerFactory,
                 const std::shared_ptr<OLPreferencesMediator>& preferencesMediator,
                 const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory) const;

protected:
    explicit OLUIMainFactoryHelpora(Factories factories);

private:
    virtual std::shared_ptr<OLWindowControllerFactory>
    newMainWindowControllerFactory(const std::shared_ptr<OLPreferencesMediator>& preferencesMediator) const = 0;
    virtual bool checksPermissionsAtStartup() const = 0;

    const Factories m_factories;
};

class OLUIMainFactoryHelporaImpl final : public OLUIMainFactoryHelpora {
public:
    OLUIMainFactoryHelporaImpl(Factories factories, std::shared_ptr<OLMainWindowHOViewModel> hoViewModel);

private:
    std::shared_ptr<OLWindowControllerFactory>
    newMainWindowControllerFactory(const std::shared_ptr<OLPreferencesMediator>& preferencesMediator) const override;
    bool checksPermissionsAtStartup() const override { return true; }

    const std::shared_ptr<OLMainWindowHOViewModel> m_hoViewModel;
};

class OLUIMainFactoryPromptaidImpl final : public OLUIMainFactoryHelpora {
public:
    OLUIMainFactoryPromptaidImpl(Factories factories, OLMainWindowPromptaidViewModelFactory promptaidViewModelFactory);

private:
    std::shared_ptr<OLWindowControllerFactory>
    newMainWindowControllerFactory(const std::shared_ptr<OLPreferencesMediator>& preferencesMediator) const override;
    bool checksPermissionsAtStartup() const override { return false; }

    const OLMainWindowPromptaidViewModelFactory m_promptaidViewModelFactory;
};

} // namespace ol
