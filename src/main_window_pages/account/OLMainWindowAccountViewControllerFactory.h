#pragma once

#include "main_window_pages/PageFactories.h"
#include "view_models/main_window_pages/account/OLMainWindowAccountViewModelComposition.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLLoginMediator;
class OLMessageBoxFactory;
class OLPLSelectionMediator;
class OLPLUtils;
class OLPreferencesMediator;

/// Makes the page with the user's account and its notifications.
class OLMainWindowAccountViewControllerFactory final : public OLMainWindowSidebarItemViewControllerFactory {
public:
    struct Inputs {
        OLMainWindowAccountViewModelComposition viewModel;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
        std::shared_ptr<OLLoginMediator> loginMediator;
        std::shared_ptr<OLPreferencesMediator> preferencesMediator;
        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator;
        std::shared_ptr<OLPLUtils> plUtils;
    };

    explicit OLMainWindowAccountViewControllerFactory(Inputs inputs)
        : m_inputs(std::move(inputs))
    {
    }

    std::shared_ptr<OLSidebarItem> newSidebarItemViewController() override;

private:
    const Inputs m_inputs;
};

} // namespace ol
