#pragma once

#include "shell/main_menus/EditionMenuController.h"
#include "view_models/shell/main_menus/MainMenuViewModels.h"

namespace ol {

/// Makes the main menu of Helpora and of Promptaid.
class OLUIMainMenuHelporaViewControllerFactory final : public OLMainMenuViewControllerFactory {
public:
    OLUIMainMenuHelporaViewControllerFactory(OLUIMainMenuHelporaViewModelFactory viewModelFactory,
                                             MainMenuServices services);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override;

private:
    const OLUIMainMenuHelporaViewModelFactory m_viewModelFactory;
    const MainMenuServices m_services;
};

/// Makes Meetgate's main menu, which differs from Helpora's only in the title of About.
class OLUIMainMenuMeetgateViewControllerFactory final : public OLMainMenuViewControllerFactory {
public:
    OLUIMainMenuMeetgateViewControllerFactory(OLUIMainMenuMeetgateViewModelFactory viewModelFactory,
                                              MainMenuServices services);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override;

private:
    const OLUIMainMenuMeetgateViewModelFactory m_viewModelFactory;
    const MainMenuServices m_services;
};

} // namespace ol
