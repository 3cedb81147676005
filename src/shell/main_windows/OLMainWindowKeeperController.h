#pragma once

#include "ui_base/OLWindowControllerFactory.h"

#include <memory>

namespace ol {

class OLMainWindowKeeperViewModel;
class OLPreferencesMediator;

/// Makes Keeper's main window, which shows this computer's identifier and password and lets the user ask for help.
/// The window is loaded at once, though not shown, and that offers the host-information window.
class OLMainWindowKeeperControllerFactory final : public OLWindowControllerFactory {
public:
    OLMainWindowKeeperControllerFactory(std::shared_ptr<OLMainWindowKeeperViewModel> viewModel,
                                        std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const std::shared_ptr<OLMainWindowKeeperViewModel> m_viewModel;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
