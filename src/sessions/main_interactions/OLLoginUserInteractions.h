#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLLegacyStandaloneLoginViewModel.h"

namespace ol {

class OLAccountLoginViewControllerFactory;
class OLAccountLoginViewModel;
class OLLoginMediator;

/// Shows the sign-in sheet when the mediator or the host asks for it, or a single sign-on begins. A window has one at
/// a time. None of the pointers may be null.
class OLLoginUserInteractionsFactory final : public OLMainWindowUserInteractionsFactory {
public:
    OLLoginUserInteractionsFactory(
        OLLegacyStandaloneLoginViewModelFactory legacyViewModelFactory,
        std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel,
        std::shared_ptr<OLAccountLoginViewControllerFactory> accountLoginViewControllerFactory,
        std::shared_ptr<OLLoginMediator> loginMediator)
        : m_legacyViewModelFactory(std::move(legacyViewModelFactory))
        , m_accountLoginViewModel(std::move(accountLoginViewModel))
        , m_accountLoginViewControllerFactory(std::move(accountLoginViewControllerFactory))
        , m_loginMediator(std::move(loginMediator))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteractionWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) override;

private:
    const OLLegacyStandaloneLoginViewModelFactory m_legacyViewModelFactory;
    const std::shared_ptr<OLAccountLoginViewModel> m_accountLoginViewModel;
    const std::shared_ptr<OLAccountLoginViewControllerFactory> m_accountLoginViewControllerFactory;
    const std::shared_ptr<OLLoginMediator> m_loginMediator;
};

} // namespace ol
