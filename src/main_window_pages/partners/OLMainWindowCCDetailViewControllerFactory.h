#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/partners/OLMainWindowCCDetailViewModelComposition.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLMessageBoxFactory;
class OLPLSelectionMediator;
class OLPLUtils;

/// Makes the page with the user's computers and contacts, and the details of those selected.
class OLMainWindowCCDetailViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowCCDetailViewModelComposition viewModel;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator;
        std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
        std::shared_ptr<OLPLUtils> plUtils;
    };

    explicit OLMainWindowCCDetailViewControllerFactory(Inputs inputs)
        : m_inputs(std::move(inputs))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
