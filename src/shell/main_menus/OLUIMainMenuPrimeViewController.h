#pragma once

#include "shell/main_menus/EditionMenuController.h"
#include "view_models/shell/OLUpdateViewModel.h"
#include "view_models/shell/files/DocumentViewModels.h"
#include "view_models/shell/main_menus/OLUIMainMenuPrimeViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

#include <QStringList>

namespace ol {

/// Makes Prime's main menu and status item.
class OLUIMainMenuPrimeViewControllerFactoryImpl final : public MainWindowMenuViewControllerFactory {
public:
    struct Inputs {
        OLUIMainMenuPrimeViewModelFactory viewModelFactory;
        OLUpdateViewModelFactory updateViewModelFactory;
        OLPlayRecordingStartViewModelFactory playRecordingStartViewModelFactory;
        OLMailInvitationViewModelFactory mailInvitationViewModelFactory;
        MainMenuServices services;
        /// Without the dot.
        QStringList validRecordingExtensions;
    };

    explicit OLUIMainMenuPrimeViewControllerFactoryImpl(Inputs inputs);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewControllerWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) override;

private:
    const Inputs m_inputs;
};

} // namespace ol
