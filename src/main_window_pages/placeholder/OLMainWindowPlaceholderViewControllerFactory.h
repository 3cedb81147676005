#pragma once

#include "main_window_pages/PageFactories.h"

namespace ol {

class OLGlobalAccountStateViewModel;
class OLLoginMediator;

/// Makes the page that invites the user to sign in, or says why the account cannot be reached.
class OLMainWindowPlaceholderViewControllerFactory final : public OLPlaceholderViewControllerFactory {
public:
    /// Neither may be null.
    OLMainWindowPlaceholderViewControllerFactory(
        std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountStateViewModel,
        std::shared_ptr<OLLoginMediator> loginMediator);

    std::shared_ptr<OLSidebarItemPlaceholderViewController> newPlaceholderViewController() override;

private:
    const std::shared_ptr<OLGlobalAccountStateViewModel> m_globalAccountStateViewModel;
    const std::shared_ptr<OLLoginMediator> m_loginMediator;
};

} // namespace ol
