#pragma once

#include "shell/main_menus/EditionMenuController.h"
#include "view_models/shell/OLUpdateViewModel.h"
#include "view_models/shell/main_menus/MainMenuViewModels.h"

namespace ol {

/// Makes Keeper's main menu, and the status item that stays for as long as that is active.
class OLUIMainMenuKeeperViewControllerFactoryImpl final : public MainWindowMenuViewControllerFactory {
public:
    OLUIMainMenuKeeperViewControllerFactoryImpl(OLUIMainMenuKeeperViewModelFactory viewModelFactory,
                                                OLUpdateViewModelFactory updateViewModelFactory,
                                                MainMenuServices services);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewControllerWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) override;

private:
    const OLUIMainMenuKeeperViewModelFactory m_viewModelFactory;
    const OLUpdateViewModelFactory m_updateViewModelFactory;
    const MainMenuServices m_services;
};

} // namespace ol
