#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRemoteControlViewModelComposition.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLMessageBoxFactory;
class OLPLSelectionMediator;
class OLViewControllerFactory;

/// Makes the page with this computer's identifier and password, and the field for a partner's.
class OLMainWindowRemoteControlViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowRemoteControlViewModelComposition viewModel;
        std::shared_ptr<OLViewControllerFactory> mainWindowStatusViewControllerFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator;
        std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
    };

    explicit OLMainWindowRemoteControlViewControllerFactory(Inputs inputs);

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
