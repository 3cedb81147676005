#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/remote_access/OLMainWindowRemoteAccessViewModelComposition.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;
class OLViewControllerFactory;

/// Makes the page that lists the user's own computers.
class OLMainWindowRemoteAccessViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowRemoteAccessViewModelComposition viewModel;
        std::shared_ptr<OLViewControllerFactory> mainWindowStatusViewControllerFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    };

    explicit OLMainWindowRemoteAccessViewControllerFactory(Inputs inputs);

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
